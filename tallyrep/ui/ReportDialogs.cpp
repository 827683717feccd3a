/*
 * Implements ReportDialogs with Qt's file dialog, frmHistory and message boxes, and converts the
 * language file's filter form into Qt's form. askFileName builds the dialog from the converted
 * filter and sets it up for opening an existing file or saving any name. askRange shows frmHistory
 * modally and returns the range it holds. inform and warn show information and warning boxes.
 */
#include "tallyrep/ui/ReportDialogs.h"

#include "tallyrep/ui/frmHistory.h"

#include <QFileDialog>
#include <QMessageBox>

namespace movara::tallyrep {

QString QtFileFilter(const QString& languageFilter) {
    const QStringList parts = languageFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in name-pattern pairs, so a trailing name with no pattern part is dropped.
    // For example, four parts give two filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // The parenthesised list is cut from the name because it is rebuilt from the patterns
        // below. The check open > 0 leaves a name that begins with '(' whole.
        if (const qsizetype open = name.indexOf(QLatin1Char('(')); open > 0)
            name = name.left(open).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // "*.*" becomes "*" so that names without a dot also match.
            if (pattern.trimmed() == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            // Each pattern appears in lower and upper case, so "*.stt" gives "*.stt *.STT".
            // removeDuplicates then drops the second copy when a pattern has no letters.
            patterns << pattern.trimmed().toLower() << pattern.trimmed().toUpper();
        }
        patterns.removeDuplicates();
        filters << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    // Qt separates filters with ";;", as in "Tracker files (*.stt *.STT);;All files (*)".
    return filters.join(QStringLiteral(";;"));
}

SystemReportDialogs::SystemReportDialogs(const LangTable& language, const platform::Clock& clock)
    : language_(language), clock_(clock) {}

QString SystemReportDialogs::askFileName(QWidget* parent, FileMode mode, const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, QString(), folder, QtFileFilter(filter));
    if (mode == FileMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without a suffix gets ".csv" added.
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    }
    // Cancel, or no file selected, returns empty text, which is the interface's Cancel value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

ReportRange SystemReportDialogs::askRange(QWidget* parent) {
    frmHistory window(language_, clock_, parent);
    // The result of exec() is not used. frmHistory's range alone tells OK, All Dates (From -1) and
    // Cancel (From 0) apart.
    window.exec();
    return window.range();
}

void SystemReportDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void SystemReportDialogs::warn(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

}  // namespace movara::tallyrep
