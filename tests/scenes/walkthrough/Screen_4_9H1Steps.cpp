/*
 * Fills the photo album, then takes the sign, which leads back to Screen_4_9.
 */
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {

WALKTHROUGH_STEP(FillPhotoAlbum)
{
    // "foto" and "foto2" are separate objects, each with its own target.
    for (const char* object : {"clothing", "collar", "cylinder", "flowers", "foto", "foto2", "glasses", "mustache"})
        player.Do({"HO_" + std::string(object), "HOtarget_" + std::string(object)});
}

WALKTHROUGH_STEP(TakeCeminiSign)
{
    player.Go("cemini_in_photoalbom", Screen_4_9);
}

} // namespace Testing
