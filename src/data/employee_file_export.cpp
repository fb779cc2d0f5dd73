#include "data/employee_file_export.h"

#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/progress.h"
#include "platform/run_time_error.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace corvane {

namespace {

QByteArray encode_windows_1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) // a Qt without ICU
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    // A character the code page does not have comes out as the substitute byte; write a
    // question mark in its place, as Windows does, rather than a control character.
    if (encoder.hasError())
        bytes.replace('\x1a', '?');
    return bytes;
}

} // namespace

void export_employee_details(const QString& path) {
    const QString procedure = QStringLiteral("export_employee_details");
    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::t5_export);
    const auto fail = [&](const QString& why) {
        progress->close();
        message_box(QStringLiteral("Error: %1: %2: %3").arg(procedure, path, why), mb_critical);
    };

    try {
        const int total = count_employees();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            fail(file.errorString());
            return;
        }
        db::query rows(QStringLiteral("SELECT Emp.Employee_Name, Emp.Employee_Number, Dep.Department_Code,"
                                      "       Cl.Class_Name, JD.Description"
                                      "  FROM Employee Emp, Class Cl, Job_Description JD, Department Dep"
                                      " WHERE Emp.Department_Id = Dep.Department_Id"
                                      "   AND Emp.Class_Id = Cl.Class_Id"
                                      "   AND Emp.Description_Id = JD.Job_Description_Id"
                                      " ORDER BY Emp.Employee_Id"),
                       procedure);
        rows.exec();
        int k = 0;
        while (rows.next()) {
            ++k;
            progress->set_value(total > 0 ? round_half_even(double(k) / total * 100) : 100);
            progress->refresh();
            const QString line =
                QStringList{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)}.join(u',') +
                QStringLiteral("\r\n");
            if (file.write(encode_windows_1252(line)) < 0) {
                fail(file.errorString());
                return;
            }
        }
        if (!file.commit()) {
            fail(file.errorString());
            return;
        }
    } catch (const run_time_error& error) {
        fail(error.description());
        return;
    }
    progress->close();
}

} // namespace corvane
