// Which language a program speaks: the rule over the user's language list, and the
// same rule through the real environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as Qt
// reads them), run once per environment with the language it must give in
// EXPECTED_LANGUAGE.
#include <QtTest>

#include "windowkit/Language.h"

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void rule_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English alone") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << "en";
    QTest::newRow("English before Russian") << QStringList{"en", "ru"} << "en";
    QTest::newRow("Russian before English") << QStringList{"ru-RU", "ru", "en"} << "ru";
    QTest::newRow("German, then English") << QStringList{"de-DE", "de", "en"} << "en";
    QTest::newRow("French, then Russian, then English") << QStringList{"fr", "ru", "en"} << "ru";
    QTest::newRow("German alone") << QStringList{"de-DE", "de"} << "ru";
    QTest::newRow("C") << QStringList{"C"} << "ru";
    QTest::newRow("POSIX, then English") << QStringList{"POSIX", "en"} << "en";
    QTest::newRow("nothing") << QStringList{} << "ru";
  }
  void rule() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(QString::fromLatin1(texts::languageCode(windowkit::chooseLanguage(uiLanguages))),
             chosen);
  }

  void environment() {
    const QByteArray expected = qgetenv("EXPECTED_LANGUAGE");
    if (expected.isEmpty()) QSKIP("run by ctest with EXPECTED_LANGUAGE");
    QCOMPARE(QByteArray(texts::languageCode(windowkit::applicationLanguage()).data()), expected);
  }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "LanguageTest.moc"
