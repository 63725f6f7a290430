#pragma once

#include <QList>
#include <QString>

#include <deque>

#include "print/job_dialog.h"

namespace brantor::testing_support {

// Answers the print dialog's questions from a script and records what it was shown. Without a
// scripted answer a new job is cancelled and so is the next page.
class ScriptedJobDialog : public print::JobDialog {
  public:
    print::JobRequest AskForJob(const print::NewJobView& view) override {
        jobViews.append(view);
        if (jobAnswers.empty()) return {};
        const print::JobRequest answer = jobAnswers.front();
        jobAnswers.pop_front();
        return answer;
    }
    print::DialogButton AskForNextPage(const QString& jobName, const QString& pageLabel) override {
        pageQuestions.append(jobName + " | " + pageLabel);
        if (pageAnswers.empty()) return print::DialogButton::Cancel;
        const print::DialogButton answer = pageAnswers.front();
        pageAnswers.pop_front();
        return answer;
    }
    void BringToFront() override { ++broughtToFront; }

    std::deque<print::JobRequest> jobAnswers;
    std::deque<print::DialogButton> pageAnswers;
    QList<print::NewJobView> jobViews;
    QList<QString> pageQuestions;  // "job name | page label"
    int broughtToFront = 0;
};

}  // namespace brantor::testing_support
