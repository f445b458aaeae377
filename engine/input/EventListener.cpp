/*
 * Builds both kinds of listener through makeAutoreleased; registering one adds the dispatcher's
 * own reference.
 */
#include "engine/input/EventListener.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return makeAutoreleased<EventListenerKeyboard>(); }

} // namespace eng
