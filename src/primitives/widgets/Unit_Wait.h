#pragma once
// The small window long operations show while they run: a progress bar or a
// line of text, and optionally the elapsed time. Each change of what it shows
// lets pending painting and Esc through (see PompeMessages.h). One window per
// program, created at start-up; operations show it, update it and hide it.
#include <QTimer>
#include <QWidget>
#include <vector>

#include "foundation/Progression.h"
#include "platform/BoiteMessage.h"

#include "platform/qt/DeclarationsQt.h"

class TWait : public QWidget, public IProgression {
    Q_OBJECT
public:
    explicit TWait(QWidget* parent = nullptr);
    ~TWait() override;

    // IProgression
    void ShowWithBar(const std::string& caption, bool avecDuree) override;
    void ShowWithText(const std::string& caption, bool avecDuree) override;
    void SetText(const std::string& s) override;
    void SetMax(int32_t n) override;
    void Inc() override;
    void Hide() override { hide(); }
    void TraiterMessages() override;

    int32_t Position() const { return m_position; }

    // The centred place the options use when the settings file has none.
    static int Left_defaut(int largeurEcran) { return (largeurEcran - 344) / 2; }
    static int Top_defaut(int hauteurEcran) { return (hauteurEcran - 84) / 2; }
    static int Left_defaut();
    static int Top_defaut();

    // Refreshes the elapsed time (every second while the window is shown).
    void Timer1Timer();

    QLabel* Label1;
    QProgressBar* PB;
    QLabel* Label2;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Shows it above the window it belongs to for this command.
    void Montrer();

    // A message box does not show over the wait window: it is hidden while the
    // box waits and shown again after, as the operation goes on.
    class TSousLesBoites final : public platform::IOccupation {
    public:
        explicit TSousLesBoites(TWait& w) : m_wait(w) {}
        void Suspendre() override;
        void Reprendre() override;

    private:
        TWait& m_wait;
        std::vector<bool> m_visible;
    };

    int32_t m_position = 0;
    TSousLesBoites m_sousLesBoites{*this};
};
