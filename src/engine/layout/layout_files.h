#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/element.h"

namespace ostrevan {

// The layout at a path such as "Prefab/Chat/ChatWin", with its frame, includes and styles worked in. It is read once
// and kept. Null when there is no such file or it is not well-formed.
const Element* FindLayout(std::string_view path);

// The paths of the layouts used so far, included ones too.
const std::vector<std::string>& LayoutsRead();

// Makes `xml` the layout at `path`, in place of any file.
void DefineLayout(const std::string& path, std::string xml);

}  // namespace ostrevan
