/*
 * Builds the quit question from one fixed design: the caption, question text and OK/Cancel
 * captions go to QuestionWindow, and the starting answer is true.
 */
#include "movara/settings/frmQuit.h"

namespace movara {

namespace {

constexpr QuestionDesign kDesign{
    .formName = "frmQuit",
    .caption = "Quit Movara",
    .labelName = "lblQuit",
    .question = "Quitting Movara means it will not pop-up for breaks.",
    .okCaption = "OK",
    .cancelCaption = "Cancel",
    .startingAnswer = true,
};

}  // namespace

frmQuit::frmQuit(const QuestionServices& services, QWidget* parent) : QuestionWindow(kDesign, services, parent) {}

}  // namespace movara
