/*
 * Fills in the start-up question's design (names, captions, question text and a starting answer of
 * no) and hands it with the services to QuestionWindow.
 */
#include "movara/settings/frmAskOptions.h"

namespace movara {

namespace {

constexpr QuestionDesign kDesign{
    .formName = "frmAskOptions",
    .caption = "View Options",
    .labelName = "lblAskOptions",
    .question = "Would you like to view the program options now?",
    .okCaption = "&Yes",
    .cancelCaption = "&No",
    .startingAnswer = false,
};

}  // namespace

frmAskOptions::frmAskOptions(const QuestionServices& services, QWidget* parent)
    : QuestionWindow(kDesign, services, parent) {}

}  // namespace movara
