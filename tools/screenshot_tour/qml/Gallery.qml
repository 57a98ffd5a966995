import QtQuick
import QtQuick.Layouts
import Quilvane

// Every shared view and the theme's controls, with texts in the language of
// the shot (shotLanguage: "en", "el" or "sq").
Rectangle {
    id: root
    color: AppColors.background

    readonly property var t: ({
        en: { section: "Today's schedule", seeAll: "See all", period: "This week", noAction: "Reports",
              client: "Maria Papadopoulou", service: "Balayage · 14:30 · Eleni", status: "Upcoming",
              statuses: ["Upcoming", "In progress", "Completed", "Cancelled", "No-show"],
              balanced: "Get a notification for new online bookings, cancellations and messages from clients.",
              button: "Save", tonal: "Mark completed", outlined: "Cancel", chip: "Today", chip2: "Upcoming",
              field: "Client name", hint: "Type a name", sw: "Online bookings", loading: "Loading list",
              image: "Images", brand: "Quilvane Orv", revenue: "Revenue" },
        el: { section: "Σημερινό πρόγραμμα", seeAll: "Όλα", period: "Αυτή την εβδομάδα", noAction: "Αναφορές",
              client: "Μαρία Παπαδοπούλου", service: "Balayage · 14:30 · Ελένη", status: "Επερχόμενη",
              statuses: ["Επερχόμενη", "Σε εξέλιξη", "Ολοκληρωμένη", "Ακυρωμένη", "Δεν εμφανίστηκε"],
              balanced: "Λάβετε ειδοποίηση για νέες online κρατήσεις, ακυρώσεις και μηνύματα πελατών.",
              button: "Αποθήκευση", tonal: "Σήμανση ως ολοκληρωμένη", outlined: "Ακύρωση", chip: "Σήμερα",
              chip2: "Επερχόμενα", field: "Όνομα πελάτη", hint: "Πληκτρολογήστε όνομα", sw: "Online κρατήσεις",
              loading: "Λίστα φόρτωσης", image: "Εικόνες", brand: "Quilvane Orv", revenue: "Έσοδα" },
        sq: { section: "Orari i sotëm", seeAll: "Shiko të gjitha", period: "Këtë javë", noAction: "Raportet",
              client: "Maria Papadopoulou", service: "Balayage · 14:30 · Eleni", status: "Në vijim",
              statuses: ["Në vijim", "Në proces", "Përfunduar", "Anuluar", "Nuk u paraqit"],
              balanced: "Merrni njoftim për rezervime të reja online, anulime dhe mesazhe nga klientët.",
              button: "Ruaj", tonal: "Shëno si përfunduar", outlined: "Anulo", chip: "Sot", chip2: "Në vijim",
              field: "Emri i klientit", hint: "Shkruani një emër", sw: "Rezervime online",
              loading: "Lista e ngarkimit", image: "Imazhet", brand: "Quilvane Orv", revenue: "Të ardhurat" }
    })[typeof shotLanguage === "string" ? shotLanguage : "en"]

    Column {
        id: page
        x: 16
        y: 16
        width: root.width - 32
        spacing: 18

        // Brand marks: the image, and the letter tile it falls back to.
        Row {
            spacing: 12
            QvBrandMark { size: 48 }
            QvBrandMark { size: 48; source: "" }
            QvBrandMark { size: 40; source: ""; anchors.verticalCenter: parent.verticalCenter }
            QvText {
                anchors.verticalCenter: parent.verticalCenter
                textStyle: "brandName"
                text: root.t.brand
            }
        }

        QvSectionHeader {
            title: root.t.section
            actionLabel: root.t.seeAll
            action: function() {}
            dropdown: QvPillDropdown { label: root.t.period; tapAction: function() {} }
        }
        QvSectionHeader {
            title: root.t.noAction
            actionLabel: root.t.seeAll
        }

        QvCard {
            padding: 14
            tapAction: function() {}
            RowLayout {
                width: parent.width
                spacing: 12
                QvAvatar { initials: "MP"; size: 40; color: AppColors.purple }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    QvText { Layout.fillWidth: true; text: root.t.client; weight: 700; elide: Text.ElideRight }
                    QvText { Layout.fillWidth: true; text: root.t.service; textStyle: "bodySmall"; elide: Text.ElideRight }
                }
                QvStatusBadge { label: root.t.status; background: AppColors.blueSoft; foreground: AppColors.blue }
            }
        }

        QvCard {
            padding: 16
            color: AppColors.proCard
            ColumnLayout {
                width: parent.width
                spacing: 4
                QvText { text: AppLocale.upper(root.t.revenue); textStyle: "overline" }
                CountUpText { text: "€1.234,56"; textStyle: "money"; size: 32 }
            }
        }

        Flow {
            width: parent.width
            spacing: 8
            QvStatusBadge { label: root.t.statuses[0]; background: AppColors.blueSoft; foreground: AppColors.blue }
            QvStatusBadge { label: root.t.statuses[1]; background: AppColors.greenSoft; foreground: AppColors.green }
            QvStatusBadge { label: root.t.statuses[2]; background: AppColors.muted; foreground: AppColors.textMuted }
            QvStatusBadge { label: root.t.statuses[3]; background: AppColors.redSoft; foreground: AppColors.red }
            QvStatusBadge { label: root.t.statuses[4]; background: AppColors.orangeSoft; foreground: AppColors.orange }
        }

        Row {
            spacing: 10
            QvAvatar { initials: "AK"; size: 48; color: AppColors.teal }
            QvAvatar { initials: "ΕΛ"; size: 40; color: AppColors.blue }
            QvAvatar { initials: "JD"; size: 32; color: AppColors.orange }
            QvAvatar { initials: "Ë"; size: 24; color: AppColors.pink }
            Rectangle {
                width: pill.implicitWidth + 24
                height: 48
                radius: 14
                color: AppColors.navy
                QvPillDropdown { id: pill; anchors.centerIn: parent; label: root.t.period; darkBackground: true }
            }
        }

        Item {
            width: parent.width
            height: balanced.implicitHeight
            BalancedText {
                id: balanced
                anchors.horizontalCenter: parent.horizontalCenter
                availableWidth: parent.width
                text: root.t.balanced
                textStyle: "bodyLarge"
            }
        }

        Row {
            spacing: 12
            QvNetworkImage {
                width: 96; height: 64
                url: "http://example.com/refused.png"
                placeholder: Component { Rectangle { color: AppColors.tealSoft } }
            }
            QvNetworkImage {
                width: 96; height: 64
                url: "file:///etc/hostname"
                error: Component {
                    Rectangle {
                        color: AppColors.muted
                        Icon { anchors.centerIn: parent; name: "broken_image"; size: 22; color: AppColors.textSoft }
                    }
                }
            }
            Column {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                QvBone { width: 120; height: 13 }
                QvBone { width: 80; height: 10 }
                QvBone { circle: true; height: 24 }
            }
        }

        Flow {
            width: parent.width
            spacing: 8
            QvButton { text: root.t.button }
            QvButton { text: root.t.tonal; variant: "tonal" }
            QvButton { text: root.t.outlined; variant: "outlined" }
            QvChip { text: root.t.chip; checked: true }
            QvChip { text: root.t.chip2 }
        }

        QvFormField {
            width: parent.width
            label: root.t.field
            QvTextField { width: parent.width; placeholderText: root.t.hint }
        }

        QvSwitch { text: root.t.sw; checked: true }

        QvSkeletonList {
            shrinkWrap: true
            count: 2
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
        }
    }
}
