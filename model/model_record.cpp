#include "model/model_record.h"

#include <atomic>

#include "platform/clock.h"
#include "platform/datetime.h"

int32_t TModel::SetGuid() {
  if (locked != 0) return 0;
  // Date, time and clock alone repeat within one millisecond; the sequence
  // number after the dash keeps every renewal distinct.
  static std::atomic<uint32_t> sequence{0};
  GUID = platform::CurrentDate() + platform::CurrentTime() +
         std::to_string(static_cast<int32_t>(platform::Millisecs())) + "-" +
         std::to_string(++sequence);
  return 0;
}
