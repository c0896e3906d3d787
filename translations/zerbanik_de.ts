<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Zerbanik</name>
    <message>
        <source>-fach</source>
        <extracomment>After the speed factor, read by a screen reader: &quot;2,0-fach&quot; (two times as fast).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer und endet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAKTOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Zerbanik – der Öltröpfchenversuch nach der Schwebemethode, als Simulation für den Physikunterricht.

Optionen:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Qt-Optionen wie -display, -platform oder -style wirken wie in jedem Qt-Programm.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Option fehlt ihr Wert (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U in V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r in µm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q in 10^-19 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q/e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift in µm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallzeit in s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienabstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in der Schätzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleiches Tröpfchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bewegt sich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bewegt sich (mitgezählt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klick</source>
        <extracomment>Where the radius came from: read on a click on the droplet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist eine symbolische Verknüpfung. Es wurde nichts gespeichert – wähle die Datei unter ihrem eigentlichen Pfad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). Es wurde nichts gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner „%1“ existiert nicht (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Schreiben von „%1“ ging etwas schief (%2). %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei wurde nicht verändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zerbanik-Versuch   -   Schwebemethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie des Protokolls kann in „%1“ nicht angelegt werden: Exportiere es, bevor das Programm endet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): Exportiere es, bevor das Programm endet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Zeile(n)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Messung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die markierten Zeilen löschen (Entf). Strg+Z holt sie zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladungen ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallmethode: gefallen über</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> Linienabstände</source>
        <comment>suffix</comment>
        <extracomment>The spin box&apos;s suffix after the number of line gaps (1 to 6).</extracomment>
        <translation>
            <numerusform> Linienabstand</numerusform>
            <numerusform> Linienabstände</numerusform>
        </translation>
    </message>
    <message>
        <source>Gefallene Linienabstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallzeit übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r aus der Zeit der Stoppuhr (bei 0 V gemessen), U aus dem letzten Klick auf das schwebende Tröpfchen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm von q/e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung zur Sicherungskopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll: Tabelle oder Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht in der Schätzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht bestimmbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall: %1 s, %2 Abst.</source>
        <extracomment>A fall row: the time as the stopwatch showed it, and the line gaps (&quot;Abst.&quot;: Abstände) fallen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr. %1: U₁/U₂ = %2 = q₂/q₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Radius: Beim Anklicken wird er nicht angezeigt. Miss ihn mit der Fallmethode (Stoppuhr, dann „Fallzeit übernehmen“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Tröpfchen steht bei %1 V schon im Protokoll (Nr. %2). Miss es bei einer anderen Spannung oder wähle ein anderes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stoppuhr läuft noch: Halte sie an, wenn das Tröpfchen die Linie erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stoppuhr zeigt 0 s: Miss zuerst die Fallzeit bei 0 V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Tröpfchen wurde bei 0 V angeklickt: Stelle die Schwebespannung ein und klicke es dann an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Tröpfchen gewählt: Klicke das Tröpfchen an, wenn es schwebt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zeile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messung Nr. %1 übernommen: r = %2 µm aus %3 in %4 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Linienabständen</source>
        <comment>fallen over</comment>
        <translation>
            <numerusform>%n Linienabstand</numerusform>
            <numerusform>%n Linienabständen</numerusform>
        </translation>
    </message>
    <message>
        <source>Messung Nr. %1 übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gelöscht – Strg+Z holt sie zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wiederhergestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 aus dem nicht gespeicherten Protokoll wiederhergestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Messprotokoll wurde nicht gespeichert.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (ohne Ladungen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die letzte Messung als Zeile ins Protokoll übernehmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Messung: U = %1 V, r = %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift = %1 µm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift unbekannt (brownsche Bewegung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – bewegt sich, schwebt nicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en)</source>
        <translation>
            <numerusform>%n Messung</numerusform>
            <numerusform>%n Messungen</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: bewegt sich)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Schätzung: Eine Ladung ist null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C (± Standardfehler des gewichteten Mittelwerts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Messungen passen zu %1 · 10⁻¹⁹ C – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miss Tröpfchen mit anderen Ladungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weitere oder genauere Messungen unterscheiden sie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angehakt: trotzdem in Histogramm und Schätzung mitzählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung keine Drift: Ob das Tröpfchen schwebte, zeigt nur der Blick durch das Zittern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei 0 V hält keine elektrische Kraft das Tröpfchen: q = … / U ist nicht bestimmt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q in 10⁻¹⁹ C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woher der Radius stammt: „Klick“ – beim Anklicken abgelesen, „Fallzeit“ – mit der Fallmethode gemessen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dasselbe Tröpfchen bei zwei Spannungen (etwa nach einer Ladungsänderung durch die Röntgenquelle), nur bei Messungen, die zählen: Der Radius kürzt sich heraus, q₂/q₁ = U₁/U₂. Prüfe, ob das ein Bruch kleiner ganzer Zahlen n₂/n₁ ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senkrechte Geschwindigkeit beim Anklicken, positiv nach oben: je näher an 0, desto besser schwebte das Tröpfchen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„bewegt sich“: schneller als %1 µm/s – das Tröpfchen schwebte nicht (etwa 1 V neben dem Schwebepunkt). Solche Messungen zählen nur, wenn sie angehakt sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tröpfchenradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei 0 V sinkt ein Tröpfchen gleichförmig. Miss die Zeit t für n Linienabstände („mit Linien“: &lt;nobr&gt;%1 µm&lt;/nobr&gt; je Abstand): &lt;nobr&gt;v = n · %1 µm / t&lt;/nobr&gt;.&lt;br&gt;Stokes: &lt;nobr&gt;r = √(9·η·v / (2·ρ&lt;sub&gt;Öl&lt;/sub&gt;·g))&lt;/nobr&gt; mit &lt;nobr&gt;η = %2·10⁻⁵ Pa·s&lt;/nobr&gt;, &lt;nobr&gt;ρ&lt;sub&gt;Öl&lt;/sub&gt; = %3 kg/m³&lt;/nobr&gt;, &lt;nobr&gt;g = %4 m/s²&lt;/nobr&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerkzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stopp (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startet oder hält die Stoppuhr an (Taste S). Sie misst die Zeit im Versuch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hält die Stoppuhr an und setzt sie auf null (Taste R).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so schnell der Rechner kann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine gleichmäßige Zeitlupe läuft auf jedem Rechner gleich schnell und lässt den Prozessor ruhen; die Simulationsgeschwindigkeit gilt dann nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fallmethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius beim Anklicken anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus: Ein Klick wählt das Tröpfchen, zeigt aber „r = ?“ – den Radius finden die Schülerinnen und Schüler mit der Fallmethode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hält die Tröpfchen an, wo sie sind, und lässt sie weiterlaufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie im echten Labor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Röntgenquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Röntgenstrahlung ändert die Ladung der Tröpfchen ab und zu um genau eine Elementarladung. Ein schwebendes Tröpfchen beginnt plötzlich zu steigen oder zu sinken. Stelle es neu ein und vergleiche: U₁/U₂ = n₂/n₁ – dasselbe Tröpfchen, zwei ganzzahlige Ladungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brownsche Bewegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftmoleküle stoßen die Tröpfchen zufällig an: Sie zittern, kleine am stärksten. So sieht man, warum ein Tröpfchen im echten Versuch kaum in der Schwebe zu halten ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kurz bestrahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feineinstellung in Zehntelvolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zehntelvolt zur Spannung des Schiebereglers (auch Umschalt+↑/↓ aus jedem Fenster): So lässt sich auch ein Tröpfchen genau einstellen, das schon bei wenigen Volt schwebt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Umpolen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung aus jedem Fenster: ↑&#xa0;↓&#xa0;1&#xa0;V, Umschalt+↑&#xa0;↓&#xa0;0,1&#xa0;V, Bild&#xa0;↑&#xa0;↓&#xa0;2&#xa0;V, Pos1&#xa0;500&#xa0;V, Ende&#xa0;0&#xa0;V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasten für die Spannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerkzeuge senkrecht verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit im Versuch: wird gemessen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeit im Versuch steht still.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitlupe: 1&#xa0;s im Versuch ≈&#xa0;%1&#xa0;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitraffer: 1&#xa0;s im Versuch ≈&#xa0;%1&#xa0;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Messprotokoll ist nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung in Schritten von 1 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung um 1 V erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung um 1 V senken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung in Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis senkrecht verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis waagrecht verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tröpfchenradius schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blick durch die Lupe in den Kondensator: die Öltröpfchen als dunkle Scheibchen. Taste N wählt das nächste Tröpfchen und zeigt seinen Radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke ein Tröpfchen an, um seinen Radius zu sehen – oder wähle mit der Taste N das nächste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versuchsaufbau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Plattenkondensator mit roter Platte oben und blauer Platte unten, beide mit einer Spannungsquelle verbunden, deren Anzeige die Spannung in Volt zeigt. Davor eine Lupe, durch die man die Öltröpfchen zwischen den Platten sieht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerbanik-Versuch    Schwebemethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster waagrecht verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster senkrecht verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprühen</source>
        <extracomment>The command column&apos;s buttons are 99 pixels wide at the program&apos;s font: one short word each.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulations- geschwindigkeit</source>
        <extracomment>Two lines of 96 pixels: the space is where the line may break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis:
Der Tröpchenradius 
wird angezeigt, wenn 
das Öltröpchen ange-
klickt wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll: Messungen sammeln, Ladungen vergleichen, e schätzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerkzeuge: Stoppuhr, Fallmethode, Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein nicht gespeichertes Protokoll kann nicht gelesen werden: Die Datei ist beschädigt oder stammt nicht von Zerbanik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie wurde als „%1“ beiseitegelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll vom %1 mit %2 wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm wurde beendet, ohne dass es exportiert war. Wiederherstellen öffnet es im Messprotokoll; Verwerfen löscht es.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale %1: kleiner als 1 geht nicht – Qt zeichnet das Fenster dann unvollständig. Auf einem kleinen Bildschirm erscheinen bei 1 Rollbalken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale %1: höchstens 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll ist voll (%1 Messungen): Exportiere es und beginne mit einem neuen Programmstart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellung nicht gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wahl kann nicht in „%1“ gespeichert werden. Sie gilt nur, bis das Programm endet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Protokoll mit %1 wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zerbanik: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Starte Zerbanik auf einem Desktop oder wähle mit -platform eine andere Ausgabe.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zählt einmal, wie Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zählt einmal, wie Nr. %1</source>
        <extracomment>A fall row beside the click reading of the same droplet at the same voltage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dasselbe Tröpfchen bei derselben Spannung wie eine frühere Zeile: Seine Ladung zählt in Histogramm und Schätzung nur einmal, mit der früheren Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gib an, über wie viele Linienabstände (%1 bis %2) das Tröpfchen gefallen ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 nicht in der Schätzung: über %2 e oder unter %3 e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehr als %1 oder weniger als %2 Elementarladungen: So lädt sich kein Tröpfchen dieses Versuchs auf. Die Messung bleibt aus der Schätzung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeit (1&#xa0;s = 1&#xa0;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-mal langsamer (für die Klasse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-mal langsamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt auf diesem Rechner: 1 s im Versuch ≈ %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – zu langsam: Wähle „%1-mal langsamer“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertauscht Plus und Minus der Platten: Die obere Platte wird negativ, und positiv geladene Tröpfchen schweben – die Düse sprüht dann solche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis der Bestrahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere Ladung. Stelle es neu ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat seine Ladung behalten. Bestrahle noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Bestrahlung vorbei: %n von %1 Tröpfchen in der Lupe mit neuer Ladung.</source>
        <translation>
            <numerusform>Bestrahlung vorbei: %n von %1 Tröpfchen in der Lupe mit neuer Ladung.</numerusform>
            <numerusform>Bestrahlung vorbei: %n von %1 Tröpfchen in der Lupe mit neuer Ladung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Röntgenstrahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>☢ Röntgenquelle an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>☢ Bestrahlung: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestrahlt die Tröpfchen einen Augenblick (%1&#xa0;s im Versuch): Etwa die Hälfte ändert dabei ihre Ladung, meist um eine Elementarladung. Stelle das Tröpfchen dann neu ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache der Texte: Deutsch (de), Englisch (en) oder eine andere, deren Übersetzung vorhanden ist. Ohne die Option folgt sie dem Desktop: die erste Sprache des Desktops, die es gibt, sonst Englisch (auch für die C-Einstellung). Was einer Übersetzung fehlt, steht englisch da.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.MM.yyyy, HH:mm</source>
        <extracomment>A date and time, in the form QDateTime::toString takes, or &quot;short&quot; for the desktop&apos;s own short form</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Spannung ist zu grob eingestellt – stelle sie in 0,1-V-Schritten ein (Umschalt + Pfeiltaste)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schweben ist nur auf %1 µm/s genau zu sehen – miss größere oder mehr Tröpfchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitgezählte Messungen bewegten sich – stelle die Spannung nach und miss neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fallzeiten sind kurz gegen die Hundertstel der Stoppuhr – miss über mehr Linienabstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fallzeiten sind kurz gegen die Reaktionszeit – miss über mehr Linienabstände oder in Zeitlupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die brownsche Bewegung streut die Fallzeiten – miss über mehr Linienabstände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spannung nur auf %1 V genau eingestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schweben nur auf %1 µm/s genau zu sehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift bei brownscher Bewegung nur auf ± %1 µm/s bestimmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Tröpfchen bewegte sich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Stoppuhr zeigt nur Hundertstel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaktionszeit beim Starten und Stoppen der Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die brownsche Bewegung streut die Fallzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q auf ± %1 % genau; am meisten begrenzt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (Nr. %1 passt zu keinem Vielfachen)</source>
        <extracomment>Rows whose charge is no whole multiple of any e′ from 1,3 to 1,9 · 10⁻¹⁹ C: left out of the estimate.</extracomment>
        <translation>
            <numerusform> (Nr. %1 passt zu keinem Vielfachen)</numerusform>
            <numerusform> (Nr. %1 passen zu keinem Vielfachen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Messungen passen zu e ≈ %1 · 10⁻¹⁹ C, aber so gut passen auch zufällige Ladungen – miss weitere Tröpfchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung die mittlere Drift, seit die Spannung zuletzt geändert wurde, mit ihrer Unsicherheit: Je länger du beobachtest, desto genauer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus %1 Messungen liegt e zwischen %2 und %3 · 10⁻¹⁹ C (± %4 Standardfehler) – noch zu ungenau für einen Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift = %1 ± %2 µm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
PROTOKOLL: ein gespeichertes Messprotokoll (.zerbanik), das beim Start geöffnet wird.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“: Zerbanik öffnet ein Messprotokoll auf einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist eine symbolische Verknüpfung. Wähle die Datei unter ihrem eigentlichen Pfad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist größer als jedes Messprotokoll: Die Datei stammt nicht von Zerbanik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ kann nicht gelesen werden (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Messprotokoll von Zerbanik (eine CSV-Datei lässt sich nicht öffnen, nur ein gespeichertes Protokoll).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wurde von einer neueren Version von Zerbanik gespeichert. Diese Version kann es nicht sicher lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt oder unvollständig: Es wurde nichts geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerbanik-Messprotokolle (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wer hat gemessen? Der Name der Gruppe steht im gespeicherten Protokoll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name der Gruppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei: Protokoll speichern oder öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll speichern (Strg+S), um es später wieder zu öffnen (Strg+O).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll – %1[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Messprotokoll enthält Änderungen, die nicht gespeichert sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen sie gespeichert werden, bevor ein anderes Protokoll geöffnet wird?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 der Gruppe „%2“ geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, gespeichert am %1</source>
        <extracomment>%1: the date and time the log was saved</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein eigener Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stimmt überein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weicht ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine anderen Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenauswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokolle der Gruppen hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner der Gruppen beobachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenauswertung exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenauswertung.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beobachteter Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e in 10⁻¹⁹ C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit der Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Messungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm aller Ladungen der Klasse, nach Gruppen gefärbt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schätzung der Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beobachtet: „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angehakt: zählt in der Schätzung der Klasse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Protokolle: Füge die gespeicherten Protokolle der Gruppen hinzu oder beobachte den Ordner, in dem sie speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasse: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gelesen:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert in „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in der Klassenauswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert dieser Gruppe weicht um mehr als das %1-Fache der gemeinsamen Unsicherheit vom mittleren Wert der Gruppen ab: Messungen prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öltröpfchenversuch – Messprotokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Messung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht gespeichert in „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <extracomment>%1: the date and time the report was made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladene Öltröpfchen schweben im Plattenkondensator, wenn die Spannung U ihre Gewichtskraft ausgleicht. Aus U und dem Radius r folgt die Ladung q jedes Tröpfchens; die Ladungen sind Vielfache der Elementarladung e.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konstanten: ρ&lt;sub&gt;Öl&lt;/sub&gt; = %1 kg/m³, g = %2 m/s², d = %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenauswertung.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öltröpfchenversuch – Klassenauswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht in der Schätzung der Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Lehrkraft hat die Ladungen für diesen Computer ausgeblendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von der Lehrkraft für diesen Computer ausgeschaltet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von der Lehrkraft für diesen Computer festgelegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dateien hinzufügen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ordner beobachten…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht dr&amp;ucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gruppe ändern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht &amp;drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Klassenauswertung…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung nach Röntgen geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladung nach Röntgen unverändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Röntgenstrahlen haben seine Ladung seitdem geändert: Stelle die Spannung neu ein, bis es schwebt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Röntgenstrahlen haben seine Ladung seitdem nicht geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen und haben seine Ladung geändert: Es schwebt jetzt bei einer anderen Spannung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen, seine Ladung ist aber dieselbe: Es schwebt bei derselben Spannung wie vorher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gruppe fand q/e = %1: Das Tröpfchen schwebte nicht genau genug.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wahre Ladung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur für die Lehrkraft (--teacher): die Ladung, die das Tröpfchen wirklich trug, aus U, r und Drift der Messung berechnet. Rot: q/e der Gruppe liegt näher an einer anderen ganzen Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: zerbanik [-h | --help] [-v | --version] [--scale FAKTOR] [--language %1] [--teacher] [Qt-Optionen] [PROTOKOLL]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Lehrkraft: Die Klassenauswertung zeigt zu jeder Messung beim Anklicken die Ladung, die das Tröpfchen wirklich trug, aus U, r und Drift der Messung berechnet – zum Prüfen der Gruppen. Kein Bericht und keine Datei enthält sie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Exporte (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein CSV-Export von Zerbanik, aber eine Zeile lässt sich nicht lesen (in einer Tabellenkalkulation geändert?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist weder ein gespeichertes Messprotokoll noch ein CSV-Export von Zerbanik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r aus einer CSV-Datei, auf %1 µm gerundet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur aus einer Messung beim Anklicken ohne brownsche Bewegung lässt sich die wahre Ladung berechnen, nicht aus einer Fallzeit oder dem gerundeten r eines CSV-Exports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokolle und CSV-Exporte (*.%1 *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeicherte Protokolle (*.zerbanik) und CSV-Exporte der Gruppen hinzufügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Protokolle und CSV-Exporte in einem Ordner hinzufügen, auch die, die später dort gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht beobachtet: nicht in der Schätzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tröpfchen schwebten nicht ganz – stelle die Spannung feiner nach, bis sie kaum noch driften (0,1-V-Schritte: Umschalt + Pfeiltaste)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Tröpfchen driftete noch mit %1 µm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: vor dem Anklicken nicht beobachtet)</source>
        <extracomment>Clicked under Brownian motion before the droplet was watched: nothing says it floated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – noch nicht beobachtet, zählt nicht: Beobachte es einige Sekunden und klicke es dann an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht beobachtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Echtzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei „%1-mal langsamer“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu ungenau für die Fallmethode (q nur auf ± %1 %): Selbst über %2 %3 wären es noch ± %4 % – die brownsche Bewegung streut die Fallzeit.</source>
        <extracomment>A fall timed under Brownian motion: even the longest distance at the slowest pace is coarse.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Linienabstände</source>
        <comment>over</comment>
        <translation>
            <numerusform>%n Linienabstand</numerusform>
            <numerusform>%n Linienabstände</numerusform>
        </translation>
    </message>
    <message>
        <source>Zu schnell gemessen für die Fallmethode (q nur auf ± %1 %): Über %2 %3 wären es ± %4 %.</source>
        <extracomment>E.g. &quot;über 6 Linienabstände bei „50-mal langsamer“ wären es ± 1,2 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung angeklickt, bevor das Tröpfchen bei dieser Spannung beobachtet wurde: Nichts zeigt, ob es schwebte. Die Messung zählt nicht – beobachte es einige Sekunden und klicke es dann erneut an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-mal langsamer (Fallmethode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die brownsche Bewegung verdeckt die Drift – nimm große Tröpfchen (ab %1 µm) und beobachte jedes länger, bevor du es anklickst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht wird gespeichert …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht nicht gespeichert: abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht wird gedruckt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll wird exportiert …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht exportiert: abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wurde gerade geändert, während es gelesen wurde: Öffne es noch einmal, sobald es fertig gespeichert oder kopiert ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gelesene oder doppelte Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist dieselbe Datei wie „%2“ (ein zweiter Name für sie).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wiederholt die Gruppe „%2“ aus „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur einmal gezählt:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ hat mehr Messungen, als die Klassenauswertung von einer Gruppe liest (höchstens %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bewegte Messung(en) mitgezählt</source>
        <translation>
            <numerusform>%n bewegte Messung mitgezählt</numerusform>
            <numerusform>%n bewegte Messungen mitgezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>kein eigener Wert, zählt aber mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ihre Ladungen streuen stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ihr Wert weicht von den anderen ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählt in der Schätzung der Klasse mit: %1. Messungen der Gruppe prüfen oder den Haken entfernen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu prüfen, vor allem %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bewegte mitgezählt</source>
        <translation>
            <numerusform>%n bewegte mitgezählt</numerusform>
            <numerusform>%n bewegte mitgezählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Ladung mit Vorzeichen. Ihr Betrag: |q| = (4/3)·π·ρ_Öl·g·d·r³/U; das Vorzeichen aus der Polung: Ist die obere Platte +, trägt das schwebende Tröpfchen Elektronen, q &lt; 0; nach „Umpolen“ schweben positiv geladene, q &gt; 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formel: |q| = (4/3) · π · ρ&lt;sub&gt;Öl&lt;/sub&gt; · g · d · r³ / U; das Vorzeichen aus der Polung: Ist die obere Platte +, trägt das schwebende Tröpfchen Elektronen, q &amp;lt; 0 (umgepolt: q &amp;gt; 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Beenden gehen die Messungen verloren, die nicht gespeichert sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladungen ausgeblendet – rechnet selbst: q aus U und r jeder Zeile, dann e aus den Ladungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis zu den ausgeblendeten Ladungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm von |q|/e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennungen</source>
        <extracomment>The last column of a CSV export: the row&apos;s notes as codes for programs, the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messwerte</source>
        <extracomment>The name of a spreadsheet&apos;s sheet (at most 31 characters).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schätzung von e</source>
        <extracomment>The name of a spreadsheet&apos;s sheet (at most 31 characters).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e in 10^-19 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardfehler von e in 10^-19 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messungen in der Schätzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein eindeutiger Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen mit Zahlen (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportieren…</source>
        <extracomment>In the log&apos;s file menu: as CSV or as a spreadsheet (.xlsx), as the button &quot;Exportieren…&quot; does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Messung der Klasse mit ihrer Gruppe speichern: als CSV-Datei oder als Tabelle mit Zahlen (.xlsx), dort mit e jeder Gruppe und der Klasse auf einem zweiten Blatt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerbanik %1, freie Software unter der GNU General Public License, Version 3 oder später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere Ladung. Die Tröpfchen stehen still, damit es in der Lupe bleibt: Stelle die Spannung neu ein und klicke „Weiter“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bewegt sich</source>
        <extracomment>What a screen reader says for a moving row&apos;s number, e.g. &quot;2, bewegt sich&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegt sich: Das Tröpfchen schwebte beim Anklicken nicht (mehr als %1 µm/s Drift). Die Zeile zählt nur, wenn sie angehakt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volt</source>
        <extracomment>The unit under the voltmeter in the apparatus picture</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 braucht einen Wert.</source>
        <extracomment>An option such as --scale given last, without its value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The plate voltage&apos;s symbol in a CSV export&apos;s pairing of two rows: &quot;U1/U2 = 0,83&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <extracomment>The histogram&apos;s vertical axis: how many readings fall into a bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am meisten begrenzt: %1.</source>
        <extracomment>Under a value of e: the main limit of the readings and what to do about it, e.g. &quot;Am meisten begrenzt: Die Spannung ist zu grob eingestellt – stelle sie … ein.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was die Schätzung am meisten begrenzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll wird gespeichert …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gespeichert: abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messprotokoll wird geöffnet …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht geöffnet: abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <extracomment>After the first ten numbers of rows that fit no multiple: &quot;1, 2, … 10 und 25 weitere&quot;</extracomment>
        <translation>
            <numerusform> und %n weitere</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Eine Schätzung der Elementarladung erscheint ab %1 Messungen mit Ladung</source>
        <extracomment>%1: the fewest readings an estimate needs (3).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Schätzung: Die Ladungen sind für keinen Wert zwischen %1 und %2 · 10⁻¹⁹ C ganze Vielfache</source>
        <extracomment>%1 and %2: the range of e′ searched, in 10⁻¹⁹ C (1,3 and 1,9).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en) außerhalb von 0 bis %1 e, nicht im Bild.</source>
        <extracomment>%1: the histogram&apos;s largest multiple of e (11).</extracomment>
        <translation>
            <numerusform>%n Messung liegt außerhalb von 0 bis %1 e und fehlt im Bild.</numerusform>
            <numerusform>%n Messungen liegen außerhalb von 0 bis %1 e und fehlen im Bild.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fallmethode: Fallzeit und Zahl der Linienabstände (je %1 µm), aus denen r berechnet ist.</source>
        <extracomment>%1: the distance between two scale lines in µm (10).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößert das ganze Fenster um FAKTOR (%1 bis %2, etwa 1.5). Ohne die Option passt sich das Fenster dem Bildschirm an und lässt Platz für Protokoll und Werkzeuge.</source>
        <extracomment>%1 and %2: the smallest and the largest factor (1 and 4).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale erwartet eine Zahl von %1 bis %2, nicht &quot;%3&quot;.</source>
        <extracomment>%1 and %2: the smallest and the largest factor (1 and 4); %3: what was given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus einem CSV-Export: r nur auf %1 µm gerundet, das zählt in der Unsicherheit. Das gespeicherte Protokoll der Gruppe ist genauer.</source>
        <extracomment>%1: the step r is rounded to in µm (0,01).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine CSV-Datei nennt r nur auf %1 µm – das gespeicherte Protokoll der Gruppe ist genauer</source>
        <extracomment>%1: the step r is rounded to in µm (0,01).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Formel allein gibt q_Formel = %1·10⁻¹⁹ C.</source>
        <extracomment>%1: q of the floating formula in 10⁻¹⁹ C, the value a pupil gets by hand from U and r.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu kurz beobachtet</source>
        <extracomment>Watched under Brownian motion too briefly for the drift to tell the charge from zero.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q aus Drift berichtigt</source>
        <extracomment>Under Brownian motion q is corrected for the drift the pupil watched.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung zu kurz beobachtet: Die Drift ist so unsicher, dass sie die Ladung nicht von null unterscheidet. Die Messung zählt nicht – beobachte das Tröpfchen länger und klicke es dann erneut an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu kurz beobachtet: nicht in der Schätzung</source>
        <extracomment>Watched under Brownian motion too briefly for the drift to tell the charge from zero.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q aus der beobachteten Drift berichtigt</source>
        <extracomment>Under Brownian motion q is q of the floating formula times (1 + drift/fall speed).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± Drift in µm/s</source>
        <extracomment>The σ of a mean drift watched under Brownian motion.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q nach Formel in 10⁻¹⁹ C</source>
        <extracomment>The charge as the floating formula gives it, beside q corrected for the watched drift.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q nach Formel in 10^-19 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q ist aus der beobachteten Drift berichtigt: Treibt das Tröpfchen mit v (aufwärts positiv), trägt die Kraft |q|·U/d sein Gewicht und die Reibung, q = q_Formel·(1 + v/v_f) mit der Fallgeschwindigkeit v_f = %1 µm/s.</source>
        <extracomment>Under Brownian motion the drift the pupil watched is in the charge: q = q_formula·(1 + v/v_f).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: zu kurz beobachtet)</source>
        <extracomment>Under Brownian motion: watched too briefly for the drift to tell the charge from zero.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – zu kurz beobachtet, zählt nicht: Beobachte es länger und klicke es dann erneut an</source>
        <extracomment>Under Brownian motion: the drift watched so far cannot tell the charge from zero.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“, doch das Protokoll hat sich währenddessen geändert: Die Änderung ist noch nicht gespeichert.</source>
        <extracomment>A save or an export was written while a reading was taken or a row deleted: the file lacks that change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll wird noch gespeichert …</source>
        <extracomment>Ctrl+S pressed again while the log is still being written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll wird noch exportiert …</source>
        <extracomment>The export asked for again while the log is still being exported.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Protokoll wird noch geöffnet …</source>
        <extracomment>Ctrl+O pressed again while a log is still being read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klassenauswertung wird noch exportiert …</source>
        <extracomment>The class&apos;s export asked for again while it is still being written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Beenden gehen die Änderungen verloren, die nicht in „%1“ gespeichert sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei wurde geöffnet, nicht hier gespeichert: „Speichern unter…“ fragt, wohin.</source>
        <extracomment>The quit question for a log opened from a file this run has not written (a group&apos;s, the class&apos;s folder).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenauswertung wird exportiert …</source>
        <extracomment>The progress of the class&apos;s export (the log&apos;s own says &quot;Messprotokoll wird exportiert …&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>über %1 e oder unter %2 e: nicht in der Schätzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist ein CSV-Export von Zerbanik, der vor seiner letzten Zeile endet (noch nicht fertig kopiert?).</source>
        <extracomment>A group&apos;s CSV export whose last rows are missing (the copy still going on, a full USB stick).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
