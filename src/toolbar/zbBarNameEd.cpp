/*
 * Asks the user for a toolbar's name in a small modal dialog and hands back the text.
 * zbBarEditName builds the dialog on the stack, runs it and copies the text to the caller after
 * acceptance. The accept override keeps the dialog open while the text is empty or is the caption
 * of another bar of the manager. A static guarded pointer lets zbBarNameEditor find the dialog
 * while it exists.
 */
#include "toolbar/zbBarNameEd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// The QPointer turns null by itself when the dialog is destroyed, so the destructor has nothing to
// clear.
QPointer<TzbBarNameEd>& Ouvert()
{
    static QPointer<TzbBarNameEd> d;
    return d;
}
} // namespace

TzbBarNameEd::TzbBarNameEd(const std::string& name, int mode, TzbBar* bar, TzbBarManager* manager, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_bar(bar), m_manager(manager)
{
    if (TzbBarCustomizingForm* f = zbBarCustomizingForm())
        setFont(f->font());
    setWindowTitle(QString::fromStdString(zbBarLoadStr(mode == 0 ? 39317 : 39318)));
    setFixedSize(266, 87);
    auto* label = new QLabel(QString::fromStdString(zbBarLoadStr(39325)), this);
    label->move(8, 8);
    m_edit = new QLineEdit(QString::fromStdString(name), this);
    m_edit->setGeometry(8, 27, 251, m_edit->sizeHint().height());
    label->setBuddy(m_edit);
    m_ok = new QPushButton(QString::fromStdString(zbBarLoadStr(39210)), this);
    m_ok->setGeometry(106, 58, 73, 23);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QString::fromStdString(zbBarLoadStr(39211)), this);
    m_cancel->setGeometry(186, 58, 73, 23);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TzbBarNameEd::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TzbBarNameEd::reject);
    auto etat = [this] { m_ok->setEnabled(!m_edit->text().isEmpty()); };
    connect(m_edit, &QLineEdit::textChanged, this, etat);
    // textChanged does not fire for the text given at construction, so the starting state is set
    // here: an empty name opens with OK disabled.
    etat();
    m_edit->selectAll();
    m_edit->setFocus();
    const QRect zone = GetWorkArea(parent ? parent->geometry().center() : QPoint());
    move(zone.center() - QPoint(width() / 2, height() / 2));
    Ouvert() = this;
}

TzbBarNameEd::~TzbBarNameEd() = default;

void TzbBarNameEd::accept()
{
    const std::string nom = m_edit->text().toStdString();
    if (nom.empty())
        return;
    // Another bar already showing this caption: the user chooses again.
    if (m_manager)
        if (TzbBar* autre = m_manager->BarByCaption(nom); autre && autre != m_bar) {
            // The bar being renamed is exempt, so confirming its unchanged caption passes. After
            // the message the dialog stays open with the text as typed.
            zbBarErrorBox(zbBarFormatStr(res::NomBarreExistant, nom));
            return;
        }
    QDialog::accept();
}

bool zbBarEditName(std::string& name, bool forCategory, int mode, TzbBar* bar, TzbBarManager* manager)
{
    (void)forCategory;
    TzbBarNameEd dlg(name, mode, bar, manager, zbBarCustomizingForm());
    const bool ok = dlg.exec() == QDialog::Accepted;
    // On cancel the caller's string keeps its old value.
    if (ok)
        name = dlg.Edit()->text().toStdString();
    return ok;
}

TzbBarNameEd* zbBarNameEditor()
{
    return Ouvert();
}

} // namespace toolbar
