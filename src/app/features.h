#pragma once

#include "connection/routes.h"

namespace ostrevan {

// Every feature's command routes, put together.
Routes FeatureRoutes();

}  // namespace ostrevan
