// A sentence given in two pieces around a name reads with a space on each side
// of the name, but none before the punctuation the second piece starts with.
#include <gtest/gtest.h>

#include "ui/widgets/bvUISentencePieces.h"

namespace {

TEST(SentencePieces, ASpaceStandsBesideTheNameButNotBeforePunctuation)
{
    struct Row
    {
        const char* lead;
        const char* tail;
        const char* sentence;
    };
    const Row rows[] = {
        {"Write to", "for help.", "Write to N for help."},
        {"Schreiben Sie an", ", um Hilfe zu erhalten.", "Schreiben Sie an N, um Hilfe zu erhalten."},
        {"Write to", ".", "Write to N."},
        {"اكتب إلى", "، للمساعدة.", "اكتب إلى N، للمساعدة."},
        {"サポートチーム", "。", "サポートチーム N。"},
        {"Write to", ")", "Write to N)"},
        {"Write to", "” for help.", "Write to N” for help."},
        // Opening marks open what follows them.
        {"Escribe a", "¿ayuda?", "Escribe a N ¿ayuda?"},
        {"Write to", "(for help)", "Write to N (for help)"},
        {"Write to (", "for help)", "Write to (N for help)"},
        {"Écrivez à « ", " » pour de l'aide.", "Écrivez à « N » pour de l'aide."},
        {"", "for help.", "N for help."},
        {"Write to", "", "Write to N"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QString::fromUtf8(row.sentence).toStdString(),
                  bvUI::joinAroundName(QString::fromUtf8(row.lead), "N", QString::fromUtf8(row.tail)).toStdString())
            << row.lead << " | " << row.tail;
    }
}

}  // namespace
