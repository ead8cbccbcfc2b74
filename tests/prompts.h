#pragma once

// Answers the real QInputDialog prompts, as a person at the keyboard would.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// Calls `answer` with each prompt as it is shown; `answer` checks what it likes and answers,
// through the dialog's own field and keys. The load step asks again until it has two names, so
// a check that fails would leave it asking forever: once the test has failed, or `answer` has
// left a prompt open, every prompt is given a placeholder name at once, and the failure is
// reported when the load step returns.
class PromptDriver
{
public:
    using Answer = std::function<void(QInputDialog *dialog, QLineEdit *field)>;

    explicit PromptDriver(Answer answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    // Prompts answered through `answer`.
    int answered() const { return m_answered; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!QTest::currentTestFailed()) {
            m_answer(dialog, dialog->findChild<QLineEdit *>());
            ++m_answered;
            if (!dialog->isVisible())
                return;
            if (!QTest::currentTestFailed())
                QTest::qFail("the prompt was left open", __FILE__, __LINE__);
        }
        dialog->setTextValue(QStringLiteral("placeholder"));
        dialog->accept();
    }

    Answer m_answer;
    QTimer m_timer;
    int m_answered = 0;
};

// Types `text` into the prompt's field and presses Return; an empty `text` presses Escape.
inline void typeAnswer(QLineEdit *field, const QString &text)
{
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Escape);
    } else {
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
}
