#pragma once
// The language picker's action: sets the chosen language through the
// language holder and reports when it has been stored.

#include "core/screen/screen_controller.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qv {

class LanguageChoice : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LanguageChoice(QObject *parent = nullptr);

    // The interface switches at once; stored() follows once the choice has
    // been written (stored(false) when the write failed: the language stays
    // in force for this run, and the user learns that it was not kept).
    Q_INVOKABLE void choose(const QString &code);

signals:
    void stored(bool ok);
};

} // namespace qv
