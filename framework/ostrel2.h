// TOstrel2: the event loop, input translators and timers of the application
// object. Nothing of it exists yet; it sits in the chain so that the
// control-table reader and the editor derive from the right class.
#pragma once

#include "framework/vuidraw2.h"

class TOstrel2 : public TVUIDraw2 {};
