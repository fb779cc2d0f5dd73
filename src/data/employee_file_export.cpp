#include "data/employee_file_export.h"

#include "data/ztable_employee.h"
#include "platform/db/database.h"
#include "platform/error_report.h"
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

// Says which employees the file does not hold, and why; nothing when it holds them all.
void report_left_out(int without_rows, const QStringList& with_comma) {
    QStringList parts;
    if (without_rows > 0)
        parts << QStringLiteral("%1 employee(s) were not exported: they have no department, class or job "
                                "description.")
                     .arg(without_rows);
    if (!with_comma.isEmpty()) {
        constexpr int names_shown = 10;
        QString names = with_comma.mid(0, names_shown).join(QStringLiteral("\r\n"));
        if (with_comma.size() > names_shown)
            names += QStringLiteral("\r\n... and %1 more").arg(with_comma.size() - names_shown);
        parts << QStringLiteral("%1 employee(s) were not exported because a field holds a comma, which would "
                                "shift the fields when the file is read back. Remove the commas and export "
                                "again:\r\n%2")
                     .arg(with_comma.size())
                     .arg(names);
    }
    if (!parts.isEmpty())
        message_box(parts.join(QStringLiteral("\r\n\r\n")), mb_exclamation);
}

} // namespace

void export_employee_details(const QString& path) {
    const QString procedure = QStringLiteral("export_employee_details");
    std::unique_ptr<progress_window> progress = open_progress_window(progress_kind::t5_export);
    const auto fail = [&](const QString& why) {
        progress->close();
        message_box(QStringLiteral("Error: %1: %2: %3").arg(procedure, path, why), mb_critical);
    };

    QStringList with_comma;
    int written = 0;
    int total = 0;
    try {
        total = count_employees();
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
            const QStringList fields{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)};
            // The file has no quoting: a comma inside a field would shift every later field when
            // the file is read back.
            if (fields.join(QString()).contains(u',')) {
                with_comma << message_field(fields[0]);
                continue;
            }
            ++written;
            const QString line = fields.join(u',') + QStringLiteral("\r\n");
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
        // The file is written only once every row has been read: a busy file leaves none.
        if (is_database_busy(error)) {
            progress->close();
            report_database_busy(error, QStringLiteral("No file was exported."));
            return;
        }
        fail(error.description());
        return;
    }
    progress->close();
    report_left_out(total - written - static_cast<int>(with_comma.size()), with_comma);
}

} // namespace corvane
