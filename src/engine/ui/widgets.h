#pragma once

// The widgets that nearly every window uses. Input, Slider, DropDown and SpriteClip have headers of their own.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/template.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
