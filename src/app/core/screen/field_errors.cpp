/*
 * Keeps one text per form field in two lists of equal length, where a name's position is also the
 * position of its text. show() builds a whole new set and clear() empties single entries; both
 * report a change only if a text really differs.
 */
#include "core/screen/field_errors.h"

namespace qv {

FormFieldErrors::FormFieldErrors(QStringList fields) : m_fields(std::move(fields)) { m_texts.resize(m_fields.size()); }

QString FormFieldErrors::text(QStringView field) const
{
    const qsizetype at = m_fields.indexOf(field);
    return at < 0 ? QString() : m_texts.at(at);
}

bool FormFieldErrors::show(const FieldErrors &errors)
{
    QStringList next(m_fields.size());
    for (const auto &[field, texts] : errors) {
        const qsizetype at = m_fields.indexOf(field);
        // A field named twice keeps its first list.
        if (at >= 0 && next.at(at).isEmpty())
            next[at] = texts.value(0);
    }
    if (next == m_texts)
        return false;
    m_texts = std::move(next);
    return true;
}

bool FormFieldErrors::clear(std::initializer_list<QStringView> fields)
{
    bool changed = false;
    for (QStringView field : fields) {
        const qsizetype at = m_fields.indexOf(field);
        if (at >= 0 && !m_texts.at(at).isEmpty()) {
            m_texts[at].clear();
            changed = true;
        }
    }
    return changed;
}

} // namespace qv
