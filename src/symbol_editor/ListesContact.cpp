/*
 * Fills both lists in code order, so a row number is the contact's stored value.
 */
#include "symbol_editor/ListesContact.h"

#include <QComboBox>
#include <QString>
#include <cstdint>

#include "primitives/widgets/NommeControle.h"
#include "schematic/model/ElementsSymbole.h"

// The boxes have no parent yet; the caller must put them in a layout.
TListesContact CreerListesContact()
{
    TListesContact l;
    l.NoNc = Nomme(new QComboBox, "CBox2");
    for (uint8_t p = 0; p < 3; ++p)
        l.NoNc->addItem(QString::fromStdString(TextePosRefCroise(p)));
    l.Type = Nomme(new QComboBox, "CBox3");
    for (int t = 0; t < NombreTypeContact; ++t)
        l.Type->addItem(QString::fromStdString(TexteTypeContact(t)));
    return l;
}
