#pragma once
// The two lists a contact of a cross-referenced symbol is described by, made
// in one place for the contact dialog and the cross-reference dialog.
class QComboBox;

struct TListesContact {
    QComboBox* NoNc; // "CBox2": none, normally open or normally closed
    QComboBox* Type; // "CBox3": the contact's kind
};

TListesContact CreerListesContact();
