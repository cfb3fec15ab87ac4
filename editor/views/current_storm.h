// The storm definition the storm painters show: that of the current object,
// or null when the current object is gone or holds no storm.
#pragma once

class T3dCore;
class TStormDefine;

namespace views {

const TStormDefine* CurrentStorm(const T3dCore& app);

}  // namespace views
