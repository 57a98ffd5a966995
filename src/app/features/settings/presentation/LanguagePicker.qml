import QtQuick
import Quilvane

// The language picker's opener. A screen that offers the picker holds one:
//     LanguagePicker { id: languagePicker }
//     onClicked: languagePicker.showLanguagePicker()
// showLanguagePicker gives the sheet; its done(chosenCode) signal follows once
// it has closed and a chosen language has been stored (chosenCode undefined
// when none was chosen).
QtObject {
    id: root

    // The item the sheet opens over (the holder's parent by default).
    property Item context: null

    readonly property Component _sheet: Component {
        LanguagePickerSheet {}
    }

    function showLanguagePicker(context) {
        const over = context || root.context
        const sheet = _sheet.createObject(over)
        if (!sheet)
            return null
        sheet.prepare()
        sheet.done.connect(function () { sheet.destroy(500) })
        sheet.open()
        return sheet
    }
}
