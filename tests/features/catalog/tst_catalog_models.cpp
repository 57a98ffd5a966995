// The catalogue's strict readers: defaults for missing and null members, ids
// in their text form, counts truncated, absent parent names kept absent, and
// any member of another JSON type (read or dropped) or a bad "data" failing the
// whole list. Staff colours from the five-entry palette that keeps the theme of
// its first use; category colours that follow the theme at each call.

#include "test_main.h"

#include "core/api/data_list.h"
#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "core/theme/app_colors.h"
#include "features/catalog/data/catalog_api.h"
#include "features/catalog/data/catalog_models.h"

#include <functional>

using namespace qv;
using theme::AppColors;
namespace palette = theme::palette;

namespace {
// The JSON parser takes bytes, so the text goes in as UTF-8; the Greek names and the euro sign in
// the rows depend on that.
boost::json::object parse(const QString &text) { return json::parseObject(text.toUtf8()); }

// The four list helpers share one path: the reply is parsed, dataList takes its "data" array, and
// the given reader turns each element into an item. Only the element reader differs, so the rules
// for "data" are the same for all of them.
QList<ServiceItem> services(const QString &reply) { return json::dataList<ServiceItem>(parse(reply), &ServiceItem::fromJson); }
// The staff reader belongs to CatalogApi and not to StaffMember, since it also picks the colour
// from the palette by the member's id.
QList<StaffMember> staff(const QString &reply) { return json::dataList<StaffMember>(parse(reply), &CatalogApi::staffFromJson); }
QList<ServiceCategoryItem> categories(const QString &reply)
{
    return json::dataList<ServiceCategoryItem>(parse(reply), &ServiceCategoryItem::fromJson);
}
QList<ServiceSubcategoryItem> subcategories(const QString &reply)
{
    return json::dataList<ServiceSubcategoryItem>(parse(reply), &ServiceSubcategoryItem::fromJson);
}

// Runs `read` and tells whether it failed as a reading error (never anything else).
bool failsToRead(const std::function<void()> &read)
{
    // Only the two reading errors count as a failure to read. An exception of another type passes
    // through to Qt Test, so it cannot be mistaken for the expected result.
    try {
        read();
    } catch (const TypeError &) {
        return true;
    } catch (const FormatError &) {
        return true;
    }
    // Reached only when read() returned normally, which means the list was accepted.
    return false;
}
} // namespace

// The slots run in the order they are declared, and they share two things for the whole process:
// the current theme and the staff palette, which is made once. A new slot that reads staff must
// therefore come after the first one.
class CatalogModelsTest : public QObject {
    Q_OBJECT
private slots:
    // First on purpose: nothing in this process has used the staff palette yet.
    void staffPaletteKeepsTheThemeOfItsFirstUse()
    {
        // The theme has to be dark before the first staff() call, because that call makes the
        // palette and fixes its colours.
        AppColors::setDark(true);
        // "5" hashes to index 0 (teal), "7" to index 4 (the fixed pink).
        const QList<StaffMember> dark = staff(QStringLiteral(R"({"data": [{"id": 5}, {"id": 7}]})"));
        AppColors::setDark(false);
        // The same reply read again in the light theme: only the theme has changed between the two
        // lists, so a palette that followed it would give a different teal here.
        const QList<StaffMember> light = staff(QStringLiteral(R"({"data": [{"id": 5}, {"id": 7}]})"));
        QCOMPARE(dark[0].color, palette::teal.dark);
        QCOMPARE(light[0].color, palette::teal.dark); // the palette was made in dark and stays so
        QCOMPARE(dark[1].color, QRgb(0xFFEC4899));
        QCOMPARE(light[1].color, QRgb(0xFFEC4899));
        // Indexes 0 and 4 are covered by the two members above; the three between them are checked
        // on the palette itself and must be the dark shades too, although the theme is now light.
        const auto &entries = CatalogApi::palette();
        QCOMPARE(entries[1], palette::blue.dark);
        QCOMPARE(entries[2], palette::purple.dark);
        QCOMPARE(entries[3], palette::orange.dark);
    }

    // The id column holds a piece of JSON, not a plain text: 7 goes into the reply as a number and
    // "7" with its quotes as a text. Both must land on index 4, since the hash is taken over the
    // id's text form.
    void staffColourFollowsTheIdHash_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::newRow("number 7 is the text 7") << QStringLiteral("7") << 4;
        QTest::newRow("text 7 the same") << QStringLiteral("\"7\"") << 4;
        QTest::newRow("42") << QStringLiteral("42") << 2;
        QTest::newRow("3") << QStringLiteral("3") << 3;
        QTest::newRow("1") << QStringLiteral("1") << 1;
    }
    void staffColourFollowsTheIdHash()
    {
        QFETCH(QString, id);
        QFETCH(int, index);
        // One arg() call replaces both places marked %1, so the twins get the same id and differ
        // only in the name.
        const QList<StaffMember> list = staff(QStringLiteral(R"({"data": [{"id": %1}, {"id": %1, "name": "Twin"}]})").arg(id));
        // The expected colour comes from the palette and not from a fixed shade, so this holds
        // whichever theme the palette was made in.
        QCOMPARE(list[0].color, CatalogApi::palette()[size_t(index)]);
        QCOMPARE(list[1].color, list[0].color); // the same id, the same colour
    }

    // element is a single JSON object that readsServices() wraps in a "data" array; the other
    // columns are the members expected after reading.
    void readsServices_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("price");
        // is_active is present but has no column, because nothing of it is kept in the item.
        QTest::newRow("full") << R"({"id": 12, "name": "Balayage", "category": "Hair", "duration_label": "2 h 30 min", "price_formatted": "€120", "is_active": false})"
                              << "12"
                              << "Balayage"
                              << "Hair"
                              << "2 h 30 min"
                              << "€120";
        // Only the category and the price have a default with text in it, "General" and "€0"; a
        // missing name or duration becomes an empty text.
        QTest::newRow("missing members") << R"({"id": "svc-1"})"
                                         << "svc-1"
                                         << ""
                                         << "General"
                                         << ""
                                         << "€0";
        QTest::newRow("nulls take the defaults")
            << R"({"id": 3, "name": null, "category": null, "duration_label": null, "price_formatted": null})"
            << "3"
            << ""
            << "General"
            << ""
            << "€0";
        // A default stands in for a missing or null member only. An empty text is a value the
        // server sent, so the category stays empty and does not become "General".
        QTest::newRow("empty texts stay empty") << R"({"id": 4, "category": "", "price_formatted": ""})"
                                                << "4"
                                                << ""
                                                << ""
                                                << ""
                                                << "";
        // The number 5.0 keeps its decimal part in the id and so differs from an id sent as 5. A
        // text in is_active does not fail the service, because that member is not checked here.
        QTest::newRow("is_active of any kind is ignored") << R"({"id": 5.0, "is_active": "yes"})"
                                                          << "5.0"
                                                          << ""
                                                          << "General"
                                                          << ""
                                                          << "€0";
    }
    void readsServices()
    {
        QFETCH(QString, element);
        const QList<ServiceItem> list = services(QStringLiteral(R"({"data": [%1]})").arg(element));
        QCOMPARE(list.size(), 1);
        // QTEST compares with the column of the given name in the current row, which saves a
        // QFETCH for each member.
        QTEST(list[0].id, "id");
        QTEST(list[0].name, "name");
        QTEST(list[0].category, "category");
        QTEST(list[0].durationLabel, "duration");
        QTEST(list[0].priceFormatted, "price");
    }

    // The position falls back to "Staff" and the count to 0. Initials are the capitals of the
    // first letters of the name's words: "dritan" gives "D", and an empty name gives an empty
    // text.
    void readsStaff_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("today");
        QTest::addColumn<QString>("initials");
        // phone and email may be a text or null. They have no column here, but a wrong type in
        // them would fail the list, as later rows show.
        QTest::newRow("full") << R"({"id": 1, "name": "Μαρία Κωνσταντίνου", "position": "Senior stylist", "bookings_today": 4, "phone": "+30 694", "email": null, "is_active": 0})"
                              << "Μαρία Κωνσταντίνου"
                              << "Senior stylist" << 4 << "ΜΚ";
        QTest::newRow("no position reads Staff") << R"({"id": 2, "name": "dritan"})"
                                                 << "dritan"
                                                 << "Staff" << 0 << "D";
        QTest::newRow("count 2.0") << R"({"id": 3, "bookings_today": 2.0})"
                                   << ""
                                   << "Staff" << 2 << "";
        // The fraction is cut off and not rounded: 2.9 gives 2. A null position takes the default
        // just as a missing one does.
        QTest::newRow("count truncated") << R"({"id": 3, "bookings_today": 2.9, "position": null})"
                                         << ""
                                         << "Staff" << 2 << "";
    }
    void readsStaff()
    {
        QFETCH(QString, element);
        const QList<StaffMember> list = staff(QStringLiteral(R"({"data": [%1]})").arg(element));
        QCOMPARE(list.size(), 1);
        QTEST(list[0].name, "name");
        QTEST(list[0].position, "position");
        QTEST(list[0].bookingsToday, "today");
        QTEST(list[0].initials(), "initials");
    }

    void readsCategoriesAndSubcategories()
    {
        // The ids are a number, an array and null, and all three elements are accepted: the id of
        // a category is not read, so its type does not matter. The count 12.7 is cut to 12.
        const QList<ServiceCategoryItem> cats = categories(QStringLiteral(
            R"({"data": [{"id": 1, "name": "Hair", "children_count": 3}, {"id": [1], "name": "Hair"}, {"id": null, "children_count": 12.7}]})"));
        QCOMPARE(cats.size(), 3); // duplicates kept, in reply order
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(cats[0], (ServiceCategoryItem{QStringLiteral("Hair"), 3}));
        QCOMPARE(cats[1], (ServiceCategoryItem{QStringLiteral("Hair"), 0}));
        QCOMPARE(cats[2], (ServiceCategoryItem{QString(), 12}));

        // The four elements cover the parent name as a text, as null, missing and empty. An object
        // as parent_id passes, since that member is not read either.
        const QList<ServiceSubcategoryItem> subs = subcategories(QStringLiteral(
            R"({"data": [{"id": 5, "parent_id": 1, "name": "Cuts", "parent_name": "Hair"},
                         {"id": "x", "parent_id": {"a": 1}, "name": "Loose", "parent_name": null},
                         {"name": "Orphan"},
                         {"name": "Blank parent", "parent_name": ""}]})"));
        QCOMPARE(subs.size(), 4);
        QCOMPARE(subs[0].parentName, std::optional<QString>(QStringLiteral("Hair")));
        QVERIFY(!subs[1].parentName.has_value()); // null: absent, no default
        QVERIFY(!subs[2].parentName.has_value());
        // QString() equals any empty text, so what this checks is that the optional holds a value.
        // Code that shows a parent must tell "no parent name" from "an empty one".
        QCOMPARE(subs[3].parentName, std::optional<QString>(QString())); // present, empty
    }

    // A reply without "data", one with null and one with an empty array all mean "nothing there"
    // and must not raise an error. Any other type in "data" does, as the next table shows.
    void emptyOrMissingDataIsAnEmptyList_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("no data") << R"({})";
        QTest::newRow("data null") << R"({"data": null})";
        QTest::newRow("data empty") << R"({"data": []})";
    }
    void emptyOrMissingDataIsAnEmptyList()
    {
        QFETCH(QString, reply);
        QVERIFY(services(reply).isEmpty());
        QVERIFY(staff(reply).isEmpty());
        QVERIFY(categories(reply).isEmpty());
        QVERIFY(subcategories(reply).isEmpty());
    }

    // One bad element, or one bad member of it (also one that is dropped),
    // fails the whole list: the good element before it does not survive.
    void oneBadElementFailsTheWholeList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("bad");
        QTest::newRow("services: data an object") << "services"
                                                  << "OBJECT";
        QTest::newRow("services: element a text") << "services"
                                                  << R"("Balayage")";
        QTest::newRow("services: element null") << "services"
                                                << R"(null)";
        QTest::newRow("services: name a number") << "services"
                                                 << R"({"id": 2, "name": 5})";
        QTest::newRow("services: category an array") << "services"
                                                     << R"({"id": 2, "category": ["Hair"]})";
        QTest::newRow("services: duration a number") << "services"
                                                     << R"({"id": 2, "duration_label": 45})";
        QTest::newRow("services: price a number") << "services"
                                                  << R"({"id": 2, "price_formatted": 45.5})";
        QTest::newRow("staff: data a text") << "staff"
                                            << "TEXT";
        // The phone is checked although it is not shown, so a number there fails the staff list;
        // is_active, by contrast, passes with any type.
        QTest::newRow("staff: phone a number, never shown") << "staff"
                                                            << R"({"id": 2, "phone": 306941123344})";
        QTest::newRow("staff: email a boolean") << "staff"
                                                << R"({"id": 2, "email": false})";
        QTest::newRow("staff: position an object") << "staff"
                                                   << R"({"id": 2, "position": {}})";
        // Digits inside a text are not converted: "3" is an error, where the number 3 would be
        // read.
        QTest::newRow("staff: bookings a text") << "staff"
                                                << R"({"id": 2, "bookings_today": "3"})";
        // 1e300 is a valid JSON number but does not fit an int, so it must be reported as an error
        // and not cut down to some other count.
        QTest::newRow("staff: bookings out of range") << "staff"
                                                      << R"({"id": 2, "bookings_today": 1e300})";
        QTest::newRow("categories: name a number") << "categories"
                                                   << R"({"id": 2, "name": 7})";
        QTest::newRow("categories: count a text") << "categories"
                                                  << R"({"id": 2, "children_count": "2"})";
        QTest::newRow("categories: element an array") << "categories"
                                                      << R"([])";
        QTest::newRow("subcategories: parent name a number") << "subcategories"
                                                             << R"({"name": "Cuts", "parent_name": 1})";
        QTest::newRow("subcategories: name a boolean") << "subcategories"
                                                       << R"({"name": true})";
    }
    void oneBadElementFailsTheWholeList()
    {
        QFETCH(QString, list);
        QFETCH(QString, bad);
        // The good element comes first, so the reader has already produced one item when it meets
        // the bad one. A reader that skipped bad elements would return that item, and the test
        // would fail.
        QString reply;
        if (bad == QLatin1String("OBJECT"))
            reply = QStringLiteral(R"({"data": {"0": {"id": 1}}})");
        else if (bad == QLatin1String("TEXT"))
            reply = QStringLiteral(R"({"data": "none"})");
        else
            reply = QStringLiteral(R"({"data": [{"id": 1, "name": "Good"}, %1]})").arg(bad);
        // The lambdas hold reply by reference, which works because read runs before this function
        // ends. Their lists are dropped: only whether an exception came out matters.
        std::function<void()> read;
        if (list == QLatin1String("services"))
            read = [&] { services(reply); };
        else if (list == QLatin1String("staff"))
            read = [&] { staff(reply); };
        else if (list == QLatin1String("categories"))
            read = [&] { categories(reply); };
        else
            read = [&] { subcategories(reply); };
        // The test passes for TypeError and for FormatError alike, so it does not fix which of the
        // two a given row raises.
        QVERIFY(failsToRead(read));
    }

    // name is the name of an AppColors property, not a colour value. Only the four exact spellings
    // have a colour of their own; another case, a trailing space or another spelling falls to
    // textMuted, the same as an empty category.
    void categoryColour_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::newRow("Hair") << "Hair"
                              << "teal";
        QTest::newRow("Beard") << "Beard"
                               << "blue";
        QTest::newRow("Color") << "Color"
                               << "purple";
        QTest::newRow("Nails") << "Nails"
                               << "orange";
        QTest::newRow("hair in lower case") << "hair"
                                            << "textMuted";
        QTest::newRow("Hair with a trailing space") << "Hair "
                                                    << "textMuted";
        QTest::newRow("Colour spelt otherwise") << "Colour"
                                                << "textMuted";
        QTest::newRow("General") << "General"
                                 << "textMuted";
        QTest::newRow("empty") << ""
                               << "textMuted";
    }
    void categoryColour()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        // The name is checked on its own first, since the loop below uses it to look up the
        // expected colour.
        QCOMPARE(ServicesMock::categoryColorName(category), name);
        // Kept in a variable because QObject::property() takes a const char*, and constData() is
        // valid only while the byte array exists.
        const QByteArray property = name.toLatin1();
        // Light first, then dark, in the same process: a colour kept from the first round would
        // not match in the second. This is the opposite of the staff palette, which stays as it
        // was made.
        for (const bool dark : {false, true}) {
            AppColors::setDark(dark);
            // Taken in the theme in force at each call.
            QCOMPARE(ServicesMock::categoryColor(category),
                     AppColors::instance()->property(property.constData()).value<QColor>());
        }
        // The theme is shared by the whole process, so it is put back to light after the last
        // round has left it dark.
        AppColors::setDark(false);
    }
};

// As the class is declared in this .cpp, its moc output is included right below, after the full
// definition it needs.
QV_TEST_MAIN(CatalogModelsTest)
#include "tst_catalog_models.moc"
