// The services screen's chips: "All" then the untrimmed categories in order of
// first appearance, blank ones skipped; the selection falls back to "All" while
// the chosen category is gone, and each chip filters on its exact text.

#include "test_main.h"

#include "features/catalog/presentation/services_filter.h"

using namespace qv;

namespace {
// Tests the chip functions as plain data, with no session, service or screen. Categories become
// numbered services here, serviceChips lists the chips, effectiveServiceChip settles which one
// applies and servicesUnderChip picks the services below it. Ids count from 1 by position, so an
// expected result such as {"1", "6"} points straight at places in the input list.
QList<ServiceItem> servicesIn(const QStringList &categories)
{
    QList<ServiceItem> out;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        ServiceItem item;
        item.id = QString::number(i + 1);
        item.category = categories[i];
        out << item;
    }
    return out;
}

// Keeps the order of the services, so the comparisons check order as well as membership.
QStringList idsOf(const QList<ServiceItem> &services)
{
    QStringList ids;
    for (const ServiceItem &s : services)
        ids << s.id;
    return ids;
}
} // namespace

class ServicesFilterTest : public QObject {
    Q_OBJECT
private slots:
    void chips_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("first appearance") << QStringList{"Hair", "Nails", "Hair", "Beard"}
                                          << QStringList{"All", "Hair", "Nails", "Beard"};
        QTest::newRow("blank categories make no chip") << QStringList{"  ", "", "Hair"} << QStringList{"All", "Hair"};
        QTest::newRow("trailing space is another chip") << QStringList{"Hair", "Hair "} << QStringList{"All", "Hair", "Hair "};
        QTest::newRow("case makes another chip") << QStringList{"Hair", "hair"} << QStringList{"All", "Hair", "hair"};
        // A category spelled "All" adds no second chip; it coincides with the built-in one.
        QTest::newRow("a category named All") << QStringList{"All", "Nails"} << QStringList{"All", "Nails"};
        QTest::newRow("empty reply") << QStringList{} << QStringList{"All"};
    }
    void chips()
    {
        QFETCH(QStringList, categories);
        QTEST(serviceChips(servicesIn(categories)), "chips");
    }

    void shownServices_data()
    {
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QStringList>("shown");
        // By position: Hair is 1 and 6, the blank one 2, "Hair " with its space 3, Beard 4 and a
        // category named All 5.
        const QStringList mixed{"Hair", "  ", "Hair ", "Beard", "All", "Hair"};
        // Service 5 has the category "All", yet this chip is not matched as a category: it lists
        // all six.
        QTest::newRow("all lists every service") << mixed << "All"
                                                 << "All" << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("exact text only") << mixed << "Hair"
                                         << "Hair" << QStringList{"1", "6"};
        QTest::newRow("trailing space filters on its own") << mixed << "Hair "
                                                           << "Hair " << QStringList{"3"};
        QTest::newRow("vanished choice shows all") << QStringList{"Hair", "Nails"} << "Beard"
                                                   << "All" << QStringList{"1", "2"};
        // Service 2 does have this category, but blank text gets no chip, so choosing it falls
        // back to All.
        QTest::newRow("blank category is not a chip") << mixed << "  "
                                                      << "All" << QStringList{"1", "2", "3", "4", "5", "6"};
    }
    void shownServices()
    {
        QFETCH(QStringList, categories);
        QFETCH(QString, chosen);
        QFETCH(QString, effective);
        const QList<ServiceItem> services = servicesIn(categories);
        // The choice is resolved against the current chips first, and the filter gets the result,
        // not the raw choice: "Beard" against Hair and Nails becomes "All" and shows both
        // services.
        const QString selected = effectiveServiceChip(serviceChips(services), chosen);
        QCOMPARE(selected, effective);
        QTEST(idsOf(servicesUnderChip(services, selected)), "shown");
    }
};

QV_TEST_MAIN(ServicesFilterTest)
#include "tst_services_filter.moc"
