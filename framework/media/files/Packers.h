// The two tools that prepare the data for shipping. Both need the file store, write into the working folder, and
// return whether all went well.
#pragma once

// "-makegroup": packs the files that "group.cfg" in the base folder lists into "newgrp.grp".
bool GroupStoreMakeGroup();

// "-packscr": copies the folder "screen" to "SCREEN_PACKED", turning each PNG into a JPEG and, where it is not
// opaque, an alpha companion.
bool GroupStorePackScreens();
