import QtQuick
import Quilvane

// The standard loading list with the application's snack bar over it.
Rectangle {
    id: root
    color: AppColors.background

    readonly property var t: ({
        en: { message: "Marked as completed", action: "Undo" },
        el: { message: "Σημειώθηκε ως ολοκληρωμένη", action: "Αναίρεση" },
        sq: { message: "U shënua si e përfunduar", action: "Zhbëj" }
    })[typeof shotLanguage === "string" ? shotLanguage : "en"]

    QvSkeletonList {}

    SnackOverlay {}

    Component.onCompleted: SnackHost.showSnack(t.message, t.action, 6000)
}
