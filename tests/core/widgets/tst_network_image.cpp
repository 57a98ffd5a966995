// Which image addresses are fetched, redirect and size limits, decoding, and
// the loader's states for refused addresses.

#include "test_main.h"

#include "app.h"
#include "await.h"
#include "core/api/api_client.h"
#include "core/widgets/network_image.h"
#include "fake_service.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using namespace qv::widgets;

// The address, redirect and size rules and the decoding are checked as plain functions, then the
// fetch that applies them, the memory cache and the QML loader. Fetches that should succeed go to
// a local fake service, which also counts the requests it got. The TLS configuration for images
// and the memory cache are shared by the whole process, so a test that changes them puts them back
// before it ends.
class NetworkImageTest : public QObject {
    Q_OBJECT

private slots:
    void addressPolicy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://cdn.example.com/salon/1.png" << true;
        QTest::newRow("https, upper-case scheme") << "HTTPS://cdn.example.com/a.jpg" << true;
        QTest::newRow("https with port and query") << "https://cdn.example.com:8443/a.jpg?w=200" << true;
        // Blanks around the address are dropped before it is judged, while one inside the host, as
        // in the last row, makes it invalid.
        QTest::newRow("surrounding spaces") << "  https://cdn.example.com/a.png " << true;
        QTest::newRow("http") << "http://cdn.example.com/a.png" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("qrc") << "qrc:/Quilvane/assets/images/brand_mark.png" << false;
        QTest::newRow("ftp") << "ftp://example.com/a.png" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "//cdn.example.com/a.png" << false;
        QTest::newRow("relative path") << "/storage/a.png" << false;
        // The scheme alone is not enough; without a host the address is refused.
        QTest::newRow("https without host") << "https:///a.png" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("garbage") << "https://exa mple.com/a.png" << false;
    }
    void addressPolicy()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // A refused address comes back as an empty result, so emptiness is the whole answer.
        QCOMPARE(!allowedImageUrl(address).isEmpty(), allowed);
    }

    void redirectPolicy_data()
    {
        QTest::addColumn<QString>("to");
        // The number of redirects already taken: 4 makes this the fifth, which is the last one
        // allowed, and 5 makes it the sixth.
        QTest::addColumn<int>("followed");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https to https") << "https://img.example.net/a.png" << 0 << true;
        QTest::newRow("fifth redirect") << "https://img.example.net/a.png" << 4 << true;
        QTest::newRow("sixth redirect") << "https://img.example.net/a.png" << 5 << false;
        QTest::newRow("down to http") << "http://img.example.net/a.png" << 0 << false;
        QTest::newRow("to a file") << "file:///etc/passwd" << 0 << false;
        QTest::newRow("to data") << "data:image/png;base64,AAAA" << 0 << false;
    }
    void redirectPolicy()
    {
        QFETCH(QString, to);
        QFETCH(int, followed);
        // QTEST compares with the data column of the given name, so that column is not fetched
        // here.
        QTEST(isAllowedImageRedirect(QUrl(QStringLiteral("https://cdn.example.com/a.png")), QUrl(to), followed), "allowed");
    }

    void sizeLimit()
    {
        // Each argument is held to 5 * 1024 * 1024 = 5242880 on its own, that number still
        // included. In the first, -1 passes, and then the second alone decides.
        QVERIFY(isWithinImageLimit(-1, 0));
        QVERIFY(isWithinImageLimit(5 * 1024 * 1024, 0));
        QVERIFY(!isWithinImageLimit(5 * 1024 * 1024 + 1, 0));
        QVERIFY(isWithinImageLimit(-1, 5 * 1024 * 1024));
        QVERIFY(!isWithinImageLimit(-1, 5 * 1024 * 1024 + 1));
    }

    void decodesAtTheAskedWidth()
    {
        QImage source(400, 200, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        // The image is encoded into memory, and the buffer has to be open for writing before save
        // uses it.
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "PNG"));

        // The height follows the shape of the picture: 200 * 100 / 400 = 50.
        QCOMPARE(decodeImage(png, 100).size(), QSize(100, 50));
        // Width 0 asks for no scaling and gives the full size.
        QCOMPARE(decodeImage(png, 0).size(), QSize(400, 200));
        QCOMPARE(decodeImage(png, 800).size(), QSize(400, 200)); // never enlarged
        // Bytes that are no image, such as an error page sent in its place, give a null image.
        QVERIFY(decodeImage("<html>502 Bad Gateway</html>", 100).isNull());
        QVERIFY(decodeImage({}, 100).isNull());
    }

    void refusedAddressesAreNeverFetched()
    {
        QNetworkAccessManager network;
        // Nothing listens on these; a fetch would fail slowly, a refusal at once.
        QVERIFY(qv::test::await(fetchImage(network, QUrl(QStringLiteral("http://127.0.0.1:9/a.png")), 0)).isNull());
        // This file commonly exists on Linux, so a null image points to the refusal and not to a
        // missing file.
        QVERIFY(qv::test::await(fetchImage(network, QUrl(QStringLiteral("file:///etc/hostname")), 0)).isNull());
    }

    // The service's own images (the business logo) are checked against the
    // service's configured authority once the REST client has been made, and
    // not trusted before.
    void serviceImagesFollowTheServicesAuthority()
    {
        qv::test::FakeService service;
        const QUrl logo(service.fileUrl(qv::test::fakeLogoPath));
        QNetworkAccessManager network;
        // Must come before the configuration is set below: the service's certificate is not
        // accepted yet, so the connection fails and no image arrives.
        QVERIFY(qv::test::await(fetchImage(network, logo, 0)).isNull());

        const qv::ApiClient client(qv::TokenStorage(), service.settings());
        // Applies to later image fetches in the whole process, whichever network manager they use.
        setImageTlsConfiguration(client.tlsConfiguration());
        // (The app sets the trust before its first image; a new manager here
        // keeps the refused connection above out of the way.)
        QNetworkAccessManager trusted;
        const QImage image = qv::test::await(fetchImage(trusted, logo, 64));
        // Put back before the comparisons, because a failing one leaves the function at once and
        // would hand this configuration to the following tests.
        setImageTlsConfiguration(QSslConfiguration::defaultConfiguration());
        QCOMPARE(image.size(), QSize(64, 64));
        QCOMPARE(service.requestsTo("GET", qv::test::fakeLogoPath).size(), 1); // the refused one never got through
        // Image requests must go out without the header that carries the service's key.
        QVERIFY(!service.requestsTo("GET", qv::test::fakeLogoPath).last().hasHeader("X-App-Key"));
    }

    void memoryCacheKeepsWithinItsBudget()
    {
        auto &cache = ImageMemoryCache::instance();
        // Other tests may have left images in the shared cache, and they would count towards the
        // budget here.
        cache.clear();
        QImage big(2048, 2048, QImage::Format_ARGB32); // 16 MB each
        big.fill(Qt::red);
        // Each image counts 2048 * 2048 * 4 bytes, so four come to 64 MB. That is over the budget,
        // and image 0 has to go to make room.
        for (int i = 0; i < 4; ++i)
            cache.insert(QString::number(i), big);
        QVERIFY(cache.find(QStringLiteral("0")).isNull()); // the oldest went
        QVERIFY(!cache.find(QStringLiteral("3")).isNull());
        // The width is part of the key, so one picture decoded at two sizes makes two entries that
        // do not replace each other.
        QVERIFY(imageCacheKey(QUrl(QStringLiteral("https://a/b.png")), 100)
                != imageCacheKey(QUrl(QStringLiteral("https://a/b.png")), 200));
        cache.clear();
    }

    // A view laid out anew while its picture is on its way (a box that gets
    // its final width, a window's pixel ratio becoming known) asks for
    // another size: the picture is fetched once and decoded at the size
    // asked last.
    void aNewSizeWhileFetchingFetchesOnce()
    {
        qv::test::FakeService service;
        const QString logo = service.fileUrl(qv::test::fakeLogoPath);
        const qv::ApiClient client(qv::TokenStorage(), service.settings());
        setImageTlsConfiguration(client.tlsConfiguration());
        // An image left from an earlier test could be served from the cache, and the service would
        // then see no request.
        ImageMemoryCache::instance().clear();
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        // Created without an address, so that loading begins exactly where the test sets one.
        component.setData("import Quilvane\nNetworkImageLoader { decodeWidth: 32 }",
                          QUrl(QStringLiteral("qrc:/test/Loader.qml")));
        std::unique_ptr<QObject> loader(component.create());
        QVERIFY2(loader, qPrintable(component.errorString()));
        loader->setProperty("url", logo);
        QCOMPARE(loader->property("status").toInt(), int(NetworkImageLoader::Loading));
        // No event loop turn has passed since the address was set, so the reply cannot have been
        // handled and the new size surely arrives during the fetch.
        loader->setProperty("decodeWidth", 64);
        QTRY_COMPARE(loader->property("status").toInt(), int(NetworkImageLoader::Ready));
        setImageTlsConfiguration(QSslConfiguration::defaultConfiguration());
        QCOMPARE(service.requestsTo("GET", qv::test::fakeLogoPath).size(), 1);
        // The picture is in the cache at 64, the size asked last, and not at 32, so the first size
        // was never decoded into it.
        QCOMPARE(ImageMemoryCache::instance().find(imageCacheKey(QUrl(logo), 64)).width(), 64);
        QVERIFY(ImageMemoryCache::instance().find(imageCacheKey(QUrl(logo), 32)).isNull());
        ImageMemoryCache::instance().clear();
    }

    void loaderStates()
    {
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import Quilvane\nNetworkImageLoader { url: \"http://cdn.example.com/a.png\"; decodeWidth: 80 }",
                          QUrl(QStringLiteral("qrc:/test/Loader.qml")));
        std::unique_ptr<QObject> loader(component.create());
        QVERIFY2(loader, qPrintable(component.errorString()));
        // The refusal shows as soon as the object exists, without waiting for a network reply.
        QCOMPARE(loader->property("status").toInt(), int(NetworkImageLoader::Error));
        QVERIFY(loader->property("source").toUrl().isEmpty());
        // An empty address means that no picture is wanted, so the state is Idle and not Error,
        // and the earlier error is cleared.
        loader->setProperty("url", QString());
        QCOMPARE(loader->property("status").toInt(), int(NetworkImageLoader::Idle));
        // The address rules hold for the loader too: an address inside the program's own resources
        // is refused, as it is not https.
        loader->setProperty("url", QStringLiteral("qrc:/Quilvane/assets/images/brand_mark.png"));
        QCOMPARE(loader->property("status").toInt(), int(NetworkImageLoader::Error));
    }
};

QV_TEST_MAIN(NetworkImageTest)
#include "tst_network_image.moc"
