/*
 * Fills the names in face order from the start of a scheme file, and throws PastEnd if items run
 * out.
 */
#include "schemes/schemefile.h"

#include "itemfile/itemfileerror.h"
#include "itemfile/itemreader.h"

SchemeNames readSchemeFile(const QString &fileName)
{
    ItemReader reader(fileName);
    SchemeNames names;
    for (QString &name : names) {
        auto item = reader.read();
        if (!item)
            throw ItemFileError(ItemFileError::Kind::PastEnd, fileName);
        name = *item;
    }
    return names;
}
