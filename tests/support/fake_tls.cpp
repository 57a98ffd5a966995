/*
 * Builds a two-link certificate chain in memory with OpenSSL and hands it back as PEM text. The
 * authority comes first and signs itself, because its name, key identifier and private key all go
 * into the server certificate made after it. Each object is then written through a memory BIO and
 * copied out. The authority's private key is not returned, so nothing more can be signed in its
 * name once the call ends.
 */
#include "fake_tls.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace qv::test {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509 *c) const { X509_free(c); }
};
struct BioFree {
    void operator()(BIO *b) const { BIO_free(b); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Callers pass a finished comparison because OpenSSL reports success in different ways: a non-null
// pointer, exactly 1, or a positive size from X509_sign.
void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificates: ") + what);
}

Key newKey()
{
    Key key(EVP_EC_gen("P-256"));
    check(bool(key), "key generation");
    return key;
}

// The subject's public key must be set before this runs, since the value "hash" is computed from
// it. For a self-signed certificate, issuer and cert are the same object.
void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "extension");
    // X509_add_ext stores a copy at the end of the list (-1), so the extension made here still has
    // to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Cert newCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey, bool authority)
{
    Cert cert(X509_new());
    check(bool(cert), "certificate");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // Clearing the top bit keeps the serial positive within its 16 bytes; a first byte of 0xFF
    // becomes 0x7F.
    serial[0] &= 0x7F;
    BIGNUM *bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour in the past tolerates a peer whose clock runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Quilvane test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
    // Without an issuer the certificate is its own signer, so its subject must be complete before
    // it is copied into the issuer name.
    X509 *signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // Copies the signer's subject key identifier, which is why the authority needs that
        // extension before it signs anything.
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    // Signing comes last because the signature covers every field and extension set above.
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

QByteArray pemOf(X509 *cert)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    check(PEM_write_bio_X509(bio.get(), cert) == 1, "certificate PEM");
    char *data = nullptr;
    // The data pointer belongs to the BIO, so the bytes are copied into the QByteArray before the
    // BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray pemOf(EVP_PKEY *key)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    // No cipher and no passphrase are given, so the key is written unencrypted.
    check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

} // namespace

TestCertificates makeTestCertificates()
{
    Key caKey = newKey();
    Cert ca = newCertificate(caKey.get(), "Quilvane throw-away test CA", nullptr, nullptr, true);
    Key serverKey = newKey();
    Cert server = newCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), false);
    return TestCertificates{pemOf(ca.get()), pemOf(server.get()), pemOf(serverKey.get())};
}

} // namespace qv::test
