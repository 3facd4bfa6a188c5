// The desktop's stand-in for a phone's billing plugin. A desktop has no store and nothing is ever charged: in the
// sandbox every purchase succeeds, with a receipt that no real server would accept, and otherwise every one fails.
#pragma once

namespace desktop {

class DesktopJava;

void DefineBillingPlugin(DesktopJava& java, bool sandbox);

}  // namespace desktop
