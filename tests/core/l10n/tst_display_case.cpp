/*
 * Checks two ways of putting text into capitals for display, each by a table of inputs and
 * expected results. upperForDisplay raises a whole text and follows Greek practice, where capitals
 * drop the tonos but keep or gain a dialytika; capitalizeFirst raises the first letter and leaves
 * the rest alone. Plain Unicode upper-casing would fail many of the Greek rows, since it keeps the
 * accents.
 */
#include "test_main.h"

#include "core/l10n/display_case.h"

using namespace qv;

class DisplayCaseTest : public QObject {
    Q_OBJECT
private slots:
    void upperForDisplay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tonos goes") << "Εμφάνιση"
                                    << "ΕΜΦΑΝΙΣΗ";
        QTest::newRow("on the last letter") << "Συνδρομή"
                                            << "ΣΥΝΔΡΟΜΗ";
        QTest::newRow("two words") << "Έσοδα σήμερα"
                                   << "ΕΣΟΔΑ ΣΗΜΕΡΑ";
        QTest::newRow("every accented vowel") << "ά έ ή ί ό ύ ώ"
                                              << "Α Ε Η Ι Ο Υ Ω";
        // Text that is already in capitals still loses its accents, so the work cannot be skipped
        // for upper-case input.
        QTest::newRow("capitals with tonos") << "Ά Έ Ή Ί Ό Ύ Ώ"
                                             << "Α Ε Η Ι Ο Υ Ω";
        QTest::newRow("final sigma") << "λογαριασμός"
                                     << "ΛΟΓΑΡΙΑΣΜΟΣ";
        QTest::newRow("dialytika stays") << "Ευρωπαϊκή"
                                         << "ΕΥΡΩΠΑΪΚΗ";
        // Only the tonos goes from a letter that carries both marks: "ΐ" becomes "Ϊ" and not "Ι".
        QTest::newRow("iota with dialytika and tonos") << "Ταΐζω ΐ"
                                                       << "ΤΑΪΖΩ Ϊ";
        QTest::newRow("upsilon with dialytika and tonos") << "ΰ"
                                                          << "Ϋ";
        // In "Μάιος" the accent on the alpha shows that the two vowels are spoken apart. Once it
        // is dropped, "ΑΙ" would read as one sound, so the iota takes a dialytika instead.
        QTest::newRow("accent before iota: dialytika") << "Μάιος"
                                                       << "ΜΑΪΟΣ";
        QTest::newRow("accent before upsilon: dialytika") << "άυλος"
                                                          << "ΑΫΛΟΣ";
        // The counterpart of the rows above: in "Παιδί" the alpha has no accent, so "αι" is a real
        // pair and gets no dialytika.
        QTest::newRow("a written diphthong stays") << "Παιδί ευρώ"
                                                   << "ΠΑΙΔΙ ΕΥΡΩ";
        QTest::newRow("accent on the second vowel") << "ρολόι κλειδί"
                                                    << "ΡΟΛΟΪ ΚΛΕΙΔΙ";
        // Breathings go like accents, but the iota written under the omega becomes a letter of its
        // own, which makes "ᾠ" into "ΩΙ".
        QTest::newRow("polytonic") << "ἄνθρωπος ᾠδή"
                                   << "ΑΝΘΡΩΠΟΣ ΩΙΔΗ";
        // Escapes keep the accent as a separate combining character, which an editor could merge
        // into its letter. The dialytika rule has to work on this form too.
        QTest::newRow("decomposed input") << QString::fromUtf8("\xce\xb1\xcc\x81\xce\xb9") << "ΑΪ";
        // The accent rule is for Greek letters; "é" and "ë" keep their marks as capitals.
        QTest::newRow("latin accents stay") << "Café Ëmri"
                                            << "CAFÉ ËMRI";
        QTest::newRow("latin accent before a Greek letter") << "é"
                                                            << "É";
        QTest::newRow("Albanian") << "Pamja e jashtme"
                                  << "PAMJA E JASHTME";
        QTest::newRow("figures and signs") << "Σύνολο (€) 12%"
                                           << "ΣΥΝΟΛΟ (€) 12%";
        QTest::newRow("empty") << ""
                               << "";
    }
    void upperForDisplay()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(qv::upperForDisplay(text), expected);
    }

    void capitalizeFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Albanian weekday") << "e premte, 18 dhj"
                                          << "E premte, 18 dhj";
        QTest::newRow("already a capital") << "Παρασκευή"
                                           << "Παρασκευή";
        // Here the accent stays, "ά" to "Ά", whereas upperForDisplay gives "Α" for the same
        // letter.
        QTest::newRow("Greek keeps its accent") << "άλφα"
                                                << "Άλφα";
        QTest::newRow("only the first") << "ab cd"
                                        << "Ab cd";
        QTest::newRow("empty") << ""
                               << "";
    }
    void capitalizeFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(qv::capitalizeFirst(text), expected);
    }
};

QV_TEST_MAIN(DisplayCaseTest)
#include "tst_display_case.moc"
