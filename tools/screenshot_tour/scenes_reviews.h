#pragma once
// The screenshot tour's scenes of the reviews and inquiries screens.

#include "scenes.h"

namespace qv::shots {

// "/reviews": the list (a hidden review, comments in three languages), the
// add-review sheet open, the Undo snack bar after a deletion, and no reviews.
Scene reviewsListScene(const char *name, QSize size);
Scene reviewsAddSheetScene(const char *name, QSize size);
Scene reviewsDeletedScene(const char *name, QSize size);
Scene reviewsEmptyScene(const char *name, QSize size);
// "/inquiries": the list with the unread line, and none.
Scene inquiriesListScene(const char *name, QSize size);
Scene inquiriesEmptyScene(const char *name, QSize size);

} // namespace qv::shots
