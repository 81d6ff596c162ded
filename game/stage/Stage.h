// What every screen shares: the side curtains and the fades. It also brings in the references to widgets, layouts and
// animations.
#pragma once

#include "game/stage/AnimationRef.h"
#include "game/stage/LayoutRef.h"
#include "game/stage/WidgetRef.h"

inline constexpr TAnimationRef kFadeIn{"screen\\fadeinfadeout\\fadein_animation.xml"};
inline constexpr TAnimationRef kFadeOut{"screen\\fadeinfadeout\\fadeout_animation.xml"};

// The curtains that fill the sides of a wide screen.
void LoadCoulisseLayout();

// Replaces all widgets by this layout, the curtains and the cursor. False when the layout does not load.
bool ShowFullScreen(TLayoutRef layout);

// Runs the action when the screen is dark, or at once if the data has no fade.
void FadeOut(hxAction onDark);
