#pragma once
// The screenshot tour's scenes of the integrations: the hub, the booking
// link with its QR, the website embed, Google, WhatsApp and Stripe.

#include "scenes.h"

namespace qv::shots {

QList<Scene> integrationScenes();

} // namespace qv::shots
