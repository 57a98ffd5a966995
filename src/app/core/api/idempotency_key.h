#pragma once
#include <QString>

#include <optional>

namespace qv {

// A fresh random version-4 UUID in lower-case 8-4-4-4-12 form, from the
// system's cryptographically secure source. Create forms make one when they
// open and send it with every attempt of their one creation request.
QString newIdempotencyKey();

// The key of one create form: made when the form opens, the same for every
// attempt while the body it sends is the same, a new one once the body changed
// (a service must never see one key with two bodies).
template<class Body>
class IdempotencyKeys {
public:
    IdempotencyKeys() : m_key(newIdempotencyKey()) {}
    QString keyFor(const Body &body)
    {
        if (m_sent && *m_sent != body)
            m_key = newIdempotencyKey();
        m_sent = body;
        return m_key;
    }
    const QString &current() const { return m_key; }

private:
    QString m_key;
    std::optional<Body> m_sent;
};

} // namespace qv
