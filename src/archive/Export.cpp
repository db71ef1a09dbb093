#include "archive/Export.h"
#include "archive/DrawDate.h"
#include "base/Game.h"

namespace Export {

QByteArray csv(const std::vector<RawRecord>& archive)
{
    QByteArray out("date,n1,n2,n3,n4,n5,e1,e2\n");
    out.reserve(out.size() + qsizetype(archive.size()) * 32);
    for (const RawRecord& record : archive) {
        // A date typed as d/m/yyyy is written dd/mm/yyyy; any other text as it stands, quoted
        // when it holds a comma or a quote.
        const int date = DrawDate::fromRecord(record);
        if (date != 0) {
            out += DrawDate::text(date).toLatin1();
        } else {
            const QByteArray text(record.dateChars(), record.dateLength());
            if (text.contains(',') || text.contains('"') || text.contains('\n') || text.contains('\r'))
                out += '"' + QByteArray(text).replace("\"", "\"\"") + '"';
            else
                out += text;
        }
        for (int pos = 1; pos <= Game::Positions; ++pos) {
            out += ',';
            out += QByteArray::number(record.number(pos));
        }
        out += '\n';
    }
    return out;
}
}
