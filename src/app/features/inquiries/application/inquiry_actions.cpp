/*
 * Hands the read flip of one inquiry to the shared toggleRow, along with the in-flight set, the
 * list to reload and the API call to make, so the order of those steps is not decided here.
 */
#include "features/inquiries/application/inquiry_actions.h"

#include "core/screen/row_toggle.h"
#include "core/state/provider_container.h"
#include "features/inquiries/data/inquiries_providers.h"

namespace qv {

QCoro::Task<void> InquiryActions::toggleRead(QPointer<state::Container> container, QString id, QPointer<QObject> screen,
                                             QPointer<SnackHost> host)
{
    return toggleRow("Inquiry read change", container, inquiryTogglesInFlightProvider, inquiriesListProvider,
                     RowFlip{inquiriesApiProvider, &InquiriesApi::toggleRead}, std::move(id), screen, host);
}

} // namespace qv
