#pragma once
// What the start-up question and the quit question share: a picture, the question, a
// "Do not show this again" box, OK and Cancel. Shown modally; the caller reads the answer
// and DontShowAgain once it has closed. Escape answers like Cancel; a window closed from
// its frame keeps the answer it started with.
#include <QDialog>

class QCheckBox;

namespace movara {

class LangTable;

// What a question window uses of the program around it.
struct QuestionServices {
    const LangTable& language;
    QString programDirectory;  // may hold the program's own picture, Sinuo.ico
};

// The texts a question window is laid out with; the language file may replace them.
struct QuestionDesign {
    const char* formName;
    const char* caption;
    const char* labelName;
    const char* question;
    const char* okCaption;
    const char* cancelCaption;
    bool startingAnswer;
};

class QuestionWindow : public QDialog {
public:
    bool DontShowAgain() const {
        return dontShowAgain_;
    }

protected:
    QuestionWindow(const QuestionDesign& design, const QuestionServices& services, QWidget* parent);

    bool answer() const {
        return answer_;
    }

    void keyPressEvent(QKeyEvent* event) override;

private:
    void answerWith(bool answer);

    bool answer_;
    bool dontShowAgain_ = false;
    QCheckBox* chkDontShowAgain_;
};

}  // namespace movara
