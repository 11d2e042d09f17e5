#include "dog/ui/RatePanel2.h"

#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void RatePanel2::StoreRated() { UserConfig2::Instance(app()).SetRate(true); }

}  // namespace pt::dog
