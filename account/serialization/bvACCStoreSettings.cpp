#include "account/serialization/bvACCStoreSettings.h"

namespace bvACC {

// 48 letters and digits.
const char* const StoreSettings::kBuiltInPassPhrase = "h7TqV2mXc9RbL4wKp0NzJ6sDf3GyA8eUo1WiQ5tHk2MvB7rP";

}  // namespace bvACC
