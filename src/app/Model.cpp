/*
 * Lives apart from the header, which only forward-declares the controller's class.
 */
#include "app/Model.h"

#include "app/VantaMain.h"

namespace model {

CLandVantaMain& Controller() {
    return *CLandVantaMain::instance();
}

}  // namespace model
