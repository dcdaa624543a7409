#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

// What a player can make out on the stage.
namespace ostrevan::test {

// The object at a path of ids such as "list/row[2]/name", each at any depth under the one before. "[n]" counts the
// shown ones of that id from 0; without it, a shown one is preferred to a hidden one.
Object* FindByPath(Object& root, std::string_view path);

// Active, and neither faded out nor shrunk to nothing. It may still be scrolled away or covered.
bool IsVisible(const Object& object);
// The visible objects of a subtree, `root` first.
std::vector<Object*> VisibleIn(Object& root);
bool IsInside(const Object& object, const Object& ancestor);

// What a label or an input on this very object says.
std::optional<std::string> OwnText(const Object& object);
// All that can be read in a subtree, in layout order.
std::vector<std::string> TextsIn(Object& root);
// A text as the player reads it: a space that no line ends at as any other.
std::string AsRead(std::string_view text);

// The stretches of a line in the order they are drawn from the left, each as it was written.
std::string AsDrawn(std::string_view line);

// The ids from the root down, for messages.
std::string PathOf(const Object& object);
// Every root's texts and controls, front-most root first, for messages.
std::string DescribeStage();

}  // namespace ostrevan::test
