#pragma once
// A reply's "data" list read into models: "data" must be an array, or null or
// missing for the empty list, and every element an object; one element that
// cannot be read fails the whole list. Reply order is kept.

#include "core/api/json_reader.h"

#include <QList>

namespace qv::json {

template<class T, class Read>
QList<T> dataList(const object &reply, Read read)
{
    const array &data = arrayOf(reply, "data");
    QList<T> out;
    out.reserve(qsizetype(data.size()));
    for (const value &element : data)
        out.append(read(asObject(element)));
    return out;
}

} // namespace qv::json
