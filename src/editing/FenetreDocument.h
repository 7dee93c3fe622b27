#pragma once
// What every program's document window shows its frame: its document's path
// and state, its close question, its save command and whether a tool has an
// operation open. Each program's TChild derives from it; the frame reaches its
// windows only through these operations.
#include <QWidget>
#include <string>

class TFenetreDocument : public QWidget {
    Q_OBJECT
public:
    explicit TFenetreDocument(QWidget* parent = nullptr);

    // The document's file path, or its name while it has never been saved.
    virtual std::string Chemin() const = 0;
    virtual bool Modifie() const { return false; }
    // Never saved yet: saving asks for a name.
    virtual bool SansTitre() const { return false; }
    // The file the window was made to show could not be read (its reader
    // warned): the frame lets the window go rather than show it empty under
    // the file's name.
    virtual bool LectureRefusee() const { return false; }
    // A tool has started something that the next click or Esc must finish.
    virtual bool OperationOuverte() const { return false; }
    // The close question (save changes?); false keeps the window open.
    virtual bool FermetureAcceptee() { return true; }
    // The save command of the window (save-as for an untitled document).
    virtual void Sauver() {}

    std::string Caption() const { return windowTitle().toStdString(); }
    void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

    // Closes without the close question (after the frame asked it already).
    void FermerSansQuestion();
    // Closing without the question about its changes (asked by FermerSansQuestion).
    bool FermeSansQuestion() const { return m_sansQuestion; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // The close is accepted: the tools let the document's objects go before
    // it goes with the window (a carried block put back and dropped).
    virtual void LibererAvantFermeture() {}

private:
    bool m_sansQuestion = false;
};
