#pragma once
// A throw-away certificate authority and a server certificate it signed, for
// the fake service: made fresh at start, valid for 127.0.0.1 and localhost.

#include <QByteArray>

namespace qv::test {

struct TestCertificates {
    QByteArray caPem; // the authority's certificate (what a client trusts)
    QByteArray serverPem; // the server's certificate
    QByteArray serverKeyPem; // the server's private key (PKCS#8)
};

// Throws std::runtime_error when OpenSSL fails.
TestCertificates makeTestCertificates();

} // namespace qv::test
