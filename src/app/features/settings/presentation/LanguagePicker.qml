import QtQuick
import Quilvane

// The language picker's opener. A screen that offers the picker holds one:
//     LanguagePicker { id: languagePicker }
//     onClicked: languagePicker.showLanguagePicker()
// showLanguagePicker gives the sheet; done(chosenCode), on the sheet and on
// this holder, follows once it has closed and a chosen language has been
// stored (chosenCode undefined when none was chosen). With nothing to open
// over, no sheet is given and done(undefined) follows at once.
Item {
    id: root

    // The item the sheet opens over; the holder's parent when not set.
    property Item context: null

    signal done(var chosenCode)

    visible: false
    width: 0
    height: 0

    readonly property Component _sheet: Component {
        LanguagePickerSheet {}
    }

    function showLanguagePicker(context) {
        const over = context || root.context || root.parent
        const sheet = over ? _sheet.createObject(over) : null
        if (!sheet) {
            Qt.callLater(root.done, undefined)
            return null
        }
        sheet.prepare()
        sheet.done.connect(function (chosenCode) {
            root.done(chosenCode)
            sheet.destroy(500)
        })
        sheet.open()
        return sheet
    }
}
