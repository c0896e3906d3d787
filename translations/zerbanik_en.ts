<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Zerbanik</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>U in V</source>
        <translation>V / V</translation>
    </message>
    <message>
        <source>r in µm</source>
        <translation>r / µm</translation>
    </message>
    <message>
        <source>q in 10^-19 C</source>
        <translation>q / 10^-19 C</translation>
    </message>
    <message>
        <source>q/e</source>
        <translation>q/e</translation>
    </message>
    <message>
        <source>Drift in µm/s</source>
        <translation>Drift / µm s⁻¹</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>r aus</source>
        <translation>r from</translation>
    </message>
    <message>
        <source>Fallzeit in s</source>
        <translation>Fall time / s</translation>
    </message>
    <message>
        <source>Linienabstände</source>
        <translation>Graticule divisions</translation>
    </message>
    <message>
        <source>in der Schätzung</source>
        <translation>In the estimate</translation>
    </message>
    <message>
        <source>gleiches Tröpfchen</source>
        <translation>Same droplet</translation>
    </message>
    <message>
        <source>bewegt sich</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>bewegt sich (mitgezählt)</source>
        <translation>moving (counted)</translation>
    </message>
    <message>
        <source>Klick</source>
        <extracomment>Where the radius came from: read on a click on the droplet.</extracomment>
        <translation>click</translation>
    </message>
    <message>
        <source>Fallzeit</source>
        <translation>Fall time</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>-fach</source>
        <extracomment>After the speed factor, read by a screen reader: &quot;2,0-fach&quot; (two times as fast).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und endet.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer und endet.</source>
        <translation>Shows the version number and exits.</translation>
    </message>
    <message>
        <source>FAKTOR</source>
        <translation>FACTOR</translation>
    </message>
    <message>
        <source>

Zerbanik – der Öltröpfchenversuch nach der Schwebemethode, als Simulation für den Physikunterricht.

Optionen:
</source>
        <translation>

Zerbanik – the oil-drop experiment by the balanced-drop method, a simulation for physics lessons.

Options:
</translation>
    </message>
    <message>
        <source>
Qt-Optionen wie -display, -platform oder -style wirken wie in jedem Qt-Programm.
</source>
        <translation>
Qt options such as -display, -platform or -style work as in any Qt program.
</translation>
    </message>
    <message>
        <source>Der Option fehlt ihr Wert (%1).</source>
        <translation>The option lacks its value (%1).</translation>
    </message>
    <message>
        <source>„%1“ ist eine symbolische Verknüpfung. Es wurde nichts gespeichert – wähle die Datei unter ihrem eigentlichen Pfad.</source>
        <translation>“%1” is a symbolic link. Nothing was saved – choose the file under its real path.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). Es wurde nichts gespeichert.</source>
        <translation>“%1” is not an ordinary file (but a folder, a device or a pipe). Nothing was saved.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ existiert nicht (%2).</source>
        <translation>The folder “%1” does not exist (%2).</translation>
    </message>
    <message>
        <source>Beim Schreiben von „%1“ ging etwas schief (%2). %3</source>
        <translation>Something went wrong while writing “%1” (%2). %3</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht verändert.</source>
        <translation>The file was not changed.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Der Zerbanik-Versuch   -   Schwebemethode</source>
        <translation>Zerbanik – oil-drop experiment (balanced-drop method)</translation>
    </message>
    <message>
        <source>Infobox</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Konstanten</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>Die Sicherungskopie des Protokolls kann in „%1“ nicht angelegt werden: Exportiere es, bevor das Programm endet.</source>
        <translation>The recovery copy of the log cannot be created in “%1”: export the log before the program ends.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): Exportiere es, bevor das Programm endet.</source>
        <translation>The recovery copy of the log could not be written (%1): export the log before the program ends.</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurement log</translation>
    </message>
    <message>
        <source>Messprotokoll exportieren</source>
        <translation>Export the measurement log</translation>
    </message>
    <message>
        <source>Messprotokoll.csv</source>
        <translation>measurement-log.csv</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Letzte Messung</source>
        <translation>Last reading</translation>
    </message>
    <message>
        <source>Messung übernehmen</source>
        <translation>Record reading</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Die markierten Zeilen löschen (Entf). Strg+Z holt sie zurück.</source>
        <translation>Delete the selected rows (Del). Ctrl+Z brings them back.</translation>
    </message>
    <message>
        <source>Ladungen ausblenden</source>
        <translation>Hide charges</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Fallmethode: gefallen über</source>
        <translation>Fall method: fallen through</translation>
    </message>
    <message>
        <source>Gefallene Linienabstände</source>
        <translation>Divisions fallen</translation>
    </message>
    <message>
        <source>Fallzeit übernehmen</source>
        <translation>Record fall time</translation>
    </message>
    <message>
        <source>r aus der Zeit der Stoppuhr (bei 0 V gemessen), U aus dem letzten Klick auf das schwebende Tröpfchen.</source>
        <translation>r from the stopwatch time (measured at 0 V), V from the last click on the balanced droplet.</translation>
    </message>
    <message>
        <source>Histogramm von q/e</source>
        <translation>Histogram of q/e</translation>
    </message>
    <message>
        <source>Warnung zur Sicherungskopie</source>
        <translation>Warning about the recovery copy</translation>
    </message>
    <message>
        <source>Messprotokoll: Tabelle oder Auswertung</source>
        <translation>Measurement log: table or analysis</translation>
    </message>
    <message>
        <source>nicht in der Schätzung</source>
        <translation>not in the estimate</translation>
    </message>
    <message>
        <source>nicht bestimmbar</source>
        <translation>undetermined</translation>
    </message>
    <message>
        <source>Fall: %1 s, %2 Abst.</source>
        <extracomment>A fall row: the time as the stopwatch showed it, and the line gaps (&quot;Abst.&quot;: Abstände) fallen.</extracomment>
        <translation>fall: %1 s, %2 div.</translation>
    </message>
    <message>
        <source>Nr. %1: U₁/U₂ = %2 = q₂/q₁</source>
        <translation>No. %1: V₁/V₂ = %2 = q₂/q₁</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an.</source>
        <translation>No reading yet: first click a droplet in the microscope view.</translation>
    </message>
    <message>
        <source>Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.</source>
        <translation>This reading is in the log already. Click a droplet again.</translation>
    </message>
    <message>
        <source>Kein Radius: Beim Anklicken wird er nicht angezeigt. Miss ihn mit der Fallmethode (Stoppuhr, dann „Fallzeit übernehmen“).</source>
        <translation>No radius: it is not shown on a click. Measure it by the fall method (stopwatch, then “Record fall time”).</translation>
    </message>
    <message>
        <source>Dieses Tröpfchen steht bei %1 V schon im Protokoll (Nr. %2). Miss es bei einer anderen Spannung oder wähle ein anderes.</source>
        <translation>This droplet is in the log at %1 V already (No. %2). Measure it at another voltage or choose another one.</translation>
    </message>
    <message>
        <source>Die Stoppuhr läuft noch: Halte sie an, wenn das Tröpfchen die Linie erreicht.</source>
        <translation>The stopwatch is still running: stop it when the droplet reaches the line.</translation>
    </message>
    <message>
        <source>Die Stoppuhr zeigt 0 s: Miss zuerst die Fallzeit bei 0 V.</source>
        <translation>The stopwatch shows 0 s: first measure the fall time at 0 V.</translation>
    </message>
    <message>
        <source>Das Tröpfchen wurde bei 0 V angeklickt: Stelle die Schwebespannung ein und klicke es dann an.</source>
        <translation>The droplet was clicked at 0 V: set the balancing voltage, then click it.</translation>
    </message>
    <message>
        <source>Kein Tröpfchen gewählt: Klicke das Tröpfchen an, wenn es schwebt.</source>
        <translation>No droplet chosen: click the droplet while it floats.</translation>
    </message>
    <message>
        <source>Keine Zeile: %1</source>
        <translation>No row: %1</translation>
    </message>
    <message>
        <source>Messung Nr. %1 übernommen: r = %2 µm aus %3 in %4 s.</source>
        <translation>Reading No. %1 recorded: r = %2 µm from %3 in %4 s.</translation>
    </message>
    <message>
        <source>Messung Nr. %1 übernommen.</source>
        <translation>Reading No. %1 recorded.</translation>
    </message>
    <message>
        <source>%1 gelöscht – Strg+Z holt sie zurück.</source>
        <translation>%1 deleted – Ctrl+Z undoes this.</translation>
    </message>
    <message>
        <source>%1 wiederhergestellt.</source>
        <translation>%1 restored.</translation>
    </message>
    <message>
        <source>%1 aus dem nicht gespeicherten Protokoll wiederhergestellt.</source>
        <translation>%1 restored from the unsaved log.</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Das Messprotokoll wurde nicht gespeichert.
%1</source>
        <translation>The measurement log was not saved.
%1</translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“%3.</source>
        <translation>%1 saved in “%2”%3.</translation>
    </message>
    <message>
        <source> (ohne Ladungen)</source>
        <translation> (without charges)</translation>
    </message>
    <message>
        <source>Die letzte Messung als Zeile ins Protokoll übernehmen.</source>
        <translation>Record the last reading in the log as a row.</translation>
    </message>
    <message>
        <source>Letzte Messung: U = %1 V, r = %2, %3</source>
        <translation>Last reading: V = %1 V, r = %2, %3</translation>
    </message>
    <message>
        <source>Drift = %1 µm/s</source>
        <translation>drift = %1 µm/s</translation>
    </message>
    <message>
        <source>Drift unbekannt (brownsche Bewegung)</source>
        <translation>drift unknown (Brownian motion)</translation>
    </message>
    <message>
        <source> – bewegt sich, schwebt nicht</source>
        <translation> – moving, not floating</translation>
    </message>
    <message>
        <source>Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an.</source>
        <translation>No reading yet: click a floating droplet in the microscope view.</translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: bewegt sich)</source>
        <translation> (%1 not counted: the droplet was moving)</translation>
    </message>
    <message>
        <source>Keine Schätzung: Eine Ladung ist null</source>
        <translation>No estimate: a charge is zero</translation>
    </message>
    <message>
        <source>Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C (± Standardfehler des gewichteten Mittelwerts)</source>
        <translation>Estimate of the elementary charge from %1 readings: e ≈ (%2 ± %3) × 10⁻¹⁹ C (± standard error of the weighted mean)</translation>
    </message>
    <message>
        <source> – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung</source>
        <translation> – the charges scatter widely and fit multiples of one charge poorly</translation>
    </message>
    <message>
        <source>Die Messungen passen zu %1 · 10⁻¹⁹ C – %2</source>
        <translation>The readings fit %1 × 10⁻¹⁹ C – %2</translation>
    </message>
    <message>
        <source>miss Tröpfchen mit anderen Ladungen</source>
        <translation>measure droplets with other charges</translation>
    </message>
    <message>
        <source>weitere oder genauere Messungen unterscheiden sie</source>
        <translation>more readings, or more precise ones, will tell them apart</translation>
    </message>
    <message>
        <source>Angehakt: trotzdem in Histogramm und Schätzung mitzählen.</source>
        <translation>Ticked: include it in the histogram and the estimate anyway.</translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung keine Drift: Ob das Tröpfchen schwebte, zeigt nur der Blick durch das Zittern.</source>
        <translation>No drift under Brownian motion: only a look through the jitter shows whether the droplet floated.</translation>
    </message>
    <message>
        <source>Bei 0 V hält keine elektrische Kraft das Tröpfchen: q = … / U ist nicht bestimmt.</source>
        <translation>At 0 V no electric force holds the droplet: q = … / V is undetermined.</translation>
    </message>
    <message>
        <source>q in 10⁻¹⁹ C</source>
        <translation>q / 10⁻¹⁹ C</translation>
    </message>
    <message>
        <source>Woher der Radius stammt: „Klick“ – beim Anklicken abgelesen, „Fallzeit“ – mit der Fallmethode gemessen.</source>
        <translation>Where the radius comes from: “click” – read on a click, “fall” – measured by the fall method.</translation>
    </message>
    <message>
        <source>Dasselbe Tröpfchen bei zwei Spannungen (etwa nach einer Ladungsänderung durch die Röntgenquelle), nur bei Messungen, die zählen: Der Radius kürzt sich heraus, q₂/q₁ = U₁/U₂. Prüfe, ob das ein Bruch kleiner ganzer Zahlen n₂/n₁ ist.</source>
        <translation>The same droplet at two voltages (after the X-ray source changed its charge, for example), only for readings that count: the radius cancels, q₂/q₁ = V₁/V₂. Check that it is a fraction of small whole numbers n₂/n₁.</translation>
    </message>
    <message>
        <source>Senkrechte Geschwindigkeit beim Anklicken, positiv nach oben: je näher an 0, desto besser schwebte das Tröpfchen.</source>
        <translation>Vertical velocity at the click, upward positive: the closer to 0, the better the droplet floated.</translation>
    </message>
    <message>
        <source>„bewegt sich“: schneller als %1 µm/s – das Tröpfchen schwebte nicht (etwa 1 V neben dem Schwebepunkt). Solche Messungen zählen nur, wenn sie angehakt sind.</source>
        <translation>“moving”: faster than %1 µm/s – the droplet did not float (about 1 V off the balancing voltage). Such readings count only when ticked.</translation>
    </message>
    <message>
        <source>Tröpfchenradius</source>
        <translation>Droplet radius</translation>
    </message>
    <message>
        <source>Bei 0 V sinkt ein Tröpfchen gleichförmig. Miss die Zeit t für n Linienabstände („mit Linien“: &lt;nobr&gt;%1 µm&lt;/nobr&gt; je Abstand): &lt;nobr&gt;v = n · %1 µm / t&lt;/nobr&gt;.&lt;br&gt;Stokes: &lt;nobr&gt;r = √(9·η·v / (2·ρ&lt;sub&gt;Öl&lt;/sub&gt;·g))&lt;/nobr&gt; mit &lt;nobr&gt;η = %2·10⁻⁵ Pa·s&lt;/nobr&gt;, &lt;nobr&gt;ρ&lt;sub&gt;Öl&lt;/sub&gt; = %3 kg/m³&lt;/nobr&gt;, &lt;nobr&gt;g = %4 m/s²&lt;/nobr&gt;.</source>
        <translation>At 0 V a droplet sinks at a steady speed. Measure the time t for n graticule divisions (“with lines”: &lt;nobr&gt;%1 µm&lt;/nobr&gt; per division): &lt;nobr&gt;v = n · %1 µm / t&lt;/nobr&gt;.&lt;br&gt;Stokes’ law: &lt;nobr&gt;r = √(9·η·v / (2·ρ&lt;sub&gt;oil&lt;/sub&gt;·g))&lt;/nobr&gt; with &lt;nobr&gt;η = %2 × 10⁻⁵ Pa·s&lt;/nobr&gt;, &lt;nobr&gt;ρ&lt;sub&gt;oil&lt;/sub&gt; = %3 kg/m³&lt;/nobr&gt;, &lt;nobr&gt;g = %4 m/s²&lt;/nobr&gt;.</translation>
    </message>
    <message>
        <source>Messwerkzeuge</source>
        <translation>Measuring tools</translation>
    </message>
    <message>
        <source>Stoppuhr</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Start/Stopp (S)</source>
        <translation>Start/stop (S)</translation>
    </message>
    <message>
        <source>Zurücksetzen (R)</source>
        <translation>Reset (R)</translation>
    </message>
    <message>
        <source>Startet oder hält die Stoppuhr an (Taste S). Sie misst die Zeit im Versuch.</source>
        <translation>Starts or stops the stopwatch (key S). It measures the time in the experiment.</translation>
    </message>
    <message>
        <source>Hält die Stoppuhr an und setzt sie auf null (Taste R).</source>
        <translation>Stops the stopwatch and sets it to zero (key R).</translation>
    </message>
    <message>
        <source>so schnell der Rechner kann</source>
        <translation>as fast as the computer can</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time scale</translation>
    </message>
    <message>
        <source>Eine gleichmäßige Zeitlupe läuft auf jedem Rechner gleich schnell und lässt den Prozessor ruhen; die Simulationsgeschwindigkeit gilt dann nicht.</source>
        <translation>A steady slow motion runs equally fast on every computer and lets the processor rest; the simulation speed does not apply then.</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>&amp;Time scale:</translation>
    </message>
    <message>
        <source>Fallmethode</source>
        <translation>Fall method</translation>
    </message>
    <message>
        <source>Radius beim Anklicken anzeigen</source>
        <translation>Show the radius on a click</translation>
    </message>
    <message>
        <source>Aus: Ein Klick wählt das Tröpfchen, zeigt aber „r = ?“ – den Radius finden die Schülerinnen und Schüler mit der Fallmethode.</source>
        <translation>Off: a click chooses the droplet but shows “r = ?” – the pupils find the radius by the fall method.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält die Tröpfchen an, wo sie sind, und lässt sie weiterlaufen.</source>
        <translation>Freezes the droplets; press again to let them move.</translation>
    </message>
    <message>
        <source>Wie im echten Labor</source>
        <translation>Real-lab effects</translation>
    </message>
    <message>
        <source>Röntgenquelle</source>
        <translation>X-ray source</translation>
    </message>
    <message>
        <source>Röntgenstrahlung ändert die Ladung der Tröpfchen ab und zu um genau eine Elementarladung. Ein schwebendes Tröpfchen beginnt plötzlich zu steigen oder zu sinken. Stelle es neu ein und vergleiche: U₁/U₂ = n₂/n₁ – dasselbe Tröpfchen, zwei ganzzahlige Ladungen.</source>
        <translation>X-rays now and then change the droplets’ charge by exactly one elementary charge. A floating droplet suddenly starts to rise or sink. Set it floating again and compare: V₁/V₂ = n₂/n₁ – the same droplet, two whole-number charges.</translation>
    </message>
    <message>
        <source>brownsche Bewegung</source>
        <translation>Brownian motion</translation>
    </message>
    <message>
        <source>Luftmoleküle stoßen die Tröpfchen zufällig an: Sie zittern, kleine am stärksten. So sieht man, warum ein Tröpfchen im echten Versuch kaum in der Schwebe zu halten ist.</source>
        <translation>Air molecules knock the droplets at random: they jitter, small ones the most. This shows why a droplet can hardly be kept floating in the real experiment.</translation>
    </message>
    <message>
        <source>&amp;Kurz bestrahlen</source>
        <translation>&amp;Brief exposure</translation>
    </message>
    <message>
        <source>Bestrahlt die Tröpfchen einen Augenblick (%1&#xa0;s im Versuch): Etwa die Hälfte ändert dabei ihre Ladung, meist um eine Elementarladung. Stelle das Tröpfchen dann neu ein.</source>
        <translation>Irradiates the droplets for a moment (%1&#xa0;s in the experiment): about half of them change their charge, mostly by one elementary charge. Then balance the droplet again.</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Feineinstellung in Zehntelvolt</source>
        <translation>Fine setting in tenths of a volt</translation>
    </message>
    <message>
        <source>Zehntelvolt zur Spannung des Schiebereglers (auch Umschalt+↑/↓ aus jedem Fenster): So lässt sich auch ein Tröpfchen genau einstellen, das schon bei wenigen Volt schwebt.</source>
        <translation>Tenths of a volt added to the slider’s voltage (also Shift+↑/↓ from any window): so that a droplet balanced by only a few volts can be set exactly too.</translation>
    </message>
    <message>
        <source>&amp;Fein:</source>
        <translation>F&amp;ine:</translation>
    </message>
    <message>
        <source>&amp;Umpolen</source>
        <translation>Re&amp;verse polarity</translation>
    </message>
    <message>
        <source>Spannung aus jedem Fenster: ↑&#xa0;↓&#xa0;1&#xa0;V, Umschalt+↑&#xa0;↓&#xa0;0,1&#xa0;V, Bild&#xa0;↑&#xa0;↓&#xa0;2&#xa0;V, Pos1&#xa0;500&#xa0;V, Ende&#xa0;0&#xa0;V</source>
        <translation>Voltage from any window: ↑&#xa0;↓&#xa0;1&#xa0;V, Shift+↑&#xa0;↓&#xa0;0.1&#xa0;V, PgUp&#xa0;PgDn&#xa0;2&#xa0;V, Home&#xa0;500&#xa0;V, End&#xa0;0&#xa0;V</translation>
    </message>
    <message>
        <source>Tasten für die Spannung</source>
        <translation>Keys for the voltage</translation>
    </message>
    <message>
        <source>Messwerkzeuge senkrecht verschieben</source>
        <translation>Scroll the measuring tools vertically</translation>
    </message>
    <message>
        <source>Zeit im Versuch: wird gemessen …</source>
        <translation>Measuring the simulation speed …</translation>
    </message>
    <message>
        <source>Die Zeit im Versuch steht still.</source>
        <translation>The simulation is not running.</translation>
    </message>
    <message>
        <source>Zeitlupe: 1&#xa0;s im Versuch ≈&#xa0;%1&#xa0;s</source>
        <translation>Slow motion: 1&#xa0;s of experiment takes ≈&#xa0;%1&#xa0;s</translation>
    </message>
    <message>
        <source>Zeitraffer: 1&#xa0;s im Versuch ≈&#xa0;%1&#xa0;s</source>
        <translation>Fast motion: 1&#xa0;s of experiment takes ≈&#xa0;%1&#xa0;s</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Das Messprotokoll ist nicht gespeichert.</source>
        <translation>The measurement log is not saved.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Spannung in Schritten von 1 V</source>
        <translation>Voltage in steps of 1 V</translation>
    </message>
    <message>
        <source>Spannung um 1 V erhöhen</source>
        <translation>Raise the voltage by 1 V</translation>
    </message>
    <message>
        <source>Spannung um 1 V senken</source>
        <translation>Lower the voltage by 1 V</translation>
    </message>
    <message>
        <source>Spannung in Volt</source>
        <translation>Voltage in volts</translation>
    </message>
    <message>
        <source>Hinweis senkrecht verschieben</source>
        <translation>Scroll the note vertically</translation>
    </message>
    <message>
        <source>Hinweis waagrecht verschieben</source>
        <translation>Scroll the note horizontally</translation>
    </message>
    <message>
        <source>Tröpfchenradius schließen</source>
        <translation>Close the droplet radius</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Microscope view</translation>
    </message>
    <message>
        <source>Blick durch die Lupe in den Kondensator: die Öltröpfchen als dunkle Scheibchen. Taste N wählt das nächste Tröpfchen und zeigt seinen Radius.</source>
        <translation>View through the microscope into the capacitor: the oil droplets as small dark discs. Key N chooses the next droplet and shows its radius.</translation>
    </message>
    <message>
        <source>Klicke ein Tröpfchen an, um seinen Radius zu sehen – oder wähle mit der Taste N das nächste.</source>
        <translation>Click a droplet to see its radius – or choose the next one with key N.</translation>
    </message>
    <message>
        <source>Versuchsaufbau</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>Ein Plattenkondensator mit roter Platte oben und blauer Platte unten, beide mit einer Spannungsquelle verbunden, deren Anzeige die Spannung in Volt zeigt. Davor eine Lupe, durch die man die Öltröpfchen zwischen den Platten sieht.</source>
        <translation>A parallel-plate capacitor with a red plate at the top and a blue plate at the bottom, both connected to a voltage source whose display shows the voltage in volts. In front of it a microscope through which the oil droplets between the plates are seen.</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit: %1</source>
        <translation>Simulation speed: %1</translation>
    </message>
    <message>
        <source>Zerbanik-Versuch    Schwebemethode</source>
        <translation>Zerbanik – oil-drop experiment (balanced-drop method)</translation>
    </message>
    <message>
        <source>Fenster waagrecht verschieben</source>
        <translation>Scroll the window horizontally</translation>
    </message>
    <message>
        <source>Fenster senkrecht verschieben</source>
        <translation>Scroll the window vertically</translation>
    </message>
    <message>
        <source>Sprühen</source>
        <extracomment>The command column&apos;s buttons are 99 pixels wide at the program&apos;s font: one short word each.</extracomment>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ende</source>
        <extracomment>Ends the program.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>ohne Linien</source>
        <translation>no lines</translation>
    </message>
    <message>
        <source>mit Linien</source>
        <translation>with lines</translation>
    </message>
    <message>
        <source>Simulations- geschwindigkeit</source>
        <extracomment>Two lines of 96 pixels: the space is where the line may break.</extracomment>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Hinweis:
Der Tröpchenradius 
wird angezeigt, wenn 
das Öltröpchen ange-
klickt wird.</source>
        <translation>Note:
The droplet radius 
is shown when 
you click the oil 
droplet.</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Messprotokoll: Messungen sammeln, Ladungen vergleichen, e schätzen</source>
        <translation>Measurement log: collect readings, compare charges, estimate e</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Messwerkzeuge: Stoppuhr, Fallmethode, Pause</source>
        <translation>Measuring tools: stopwatch, fall method, pause</translation>
    </message>
    <message>
        <source>Protokoll wiederherstellen</source>
        <translation>Restore the log</translation>
    </message>
    <message>
        <source>Ein nicht gespeichertes Protokoll kann nicht gelesen werden: Die Datei ist beschädigt oder stammt nicht von Zerbanik.</source>
        <translation>An unsaved log cannot be read: the file is damaged or does not come from Zerbanik.</translation>
    </message>
    <message>
        <source>Sie wurde als „%1“ beiseitegelegt.</source>
        <translation>It was put aside as “%1”.</translation>
    </message>
    <message>
        <source>Das Protokoll vom %1 mit %2 wurde nicht gespeichert.</source>
        <translation>A log from %1 (%2) was not saved.</translation>
    </message>
    <message>
        <source>Das Programm wurde beendet, ohne dass es exportiert war. Wiederherstellen öffnet es im Messprotokoll; Verwerfen löscht es.</source>
        <translation>The program ended before the log was exported. Restore opens it in the measurement log; Discard deletes it.</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message numerus="yes">
        <source>%n Zeile(n)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Linienabstände</source>
        <comment>suffix</comment>
        <extracomment>The spin box&apos;s suffix after the number of line gaps (1 to 6).</extracomment>
        <translation>
            <numerusform> division</numerusform>
            <numerusform> divisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Linienabständen</source>
        <comment>fallen over</comment>
        <translation>
            <numerusform>%n division</numerusform>
            <numerusform>%n divisions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en)</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>--scale %1: kleiner als 1 geht nicht – Qt zeichnet das Fenster dann unvollständig. Auf einem kleinen Bildschirm erscheinen bei 1 Rollbalken.</source>
        <translation>--scale %1: less than 1 is not possible – Qt then draws the window incompletely. On a small screen, scroll bars appear at 1.</translation>
    </message>
    <message>
        <source>--scale %1: höchstens 4.</source>
        <translation>--scale %1: the factor must be at most 4.</translation>
    </message>
    <message>
        <source>Das Protokoll ist voll (%1 Messungen): Exportiere es und beginne mit einem neuen Programmstart.</source>
        <translation>The log is full (%1 readings): export it and start the program again for a new one.</translation>
    </message>
    <message>
        <source>Einstellung nicht gespeichert</source>
        <translation>Setting not saved</translation>
    </message>
    <message>
        <source>Die Wahl kann nicht in „%1“ gespeichert werden. Sie gilt nur, bis das Programm endet.</source>
        <translation>The choice cannot be saved in “%1”. It holds only until the program ends.</translation>
    </message>
    <message>
        <source>Ein Protokoll mit %1 wurde nicht gespeichert.</source>
        <translation>A log with %1 was not saved.</translation>
    </message>
    <message>
        <source>zerbanik: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Starte Zerbanik auf einem Desktop oder wähle mit -platform eine andere Ausgabe.
</source>
        <translation>zerbanik: no display found (DISPLAY is not set). Start Zerbanik from a desktop, or choose another output with -platform.
</translation>
    </message>
    <message>
        <source>zählt einmal, wie Nr.</source>
        <translation>counted once, as No.</translation>
    </message>
    <message>
        <source>zählt einmal, wie Nr. %1</source>
        <extracomment>A fall row beside the click reading of the same droplet at the same voltage.</extracomment>
        <translation>counted once, as No. %1</translation>
    </message>
    <message>
        <source>Dasselbe Tröpfchen bei derselben Spannung wie eine frühere Zeile: Seine Ladung zählt in Histogramm und Schätzung nur einmal, mit der früheren Zeile.</source>
        <translation>The same droplet at the same voltage as an earlier row: its charge counts only once in the histogram and the estimate, with the earlier row.</translation>
    </message>
    <message>
        <source>Gib an, über wie viele Linienabstände (%1 bis %2) das Tröpfchen gefallen ist.</source>
        <translation>Enter through how many graticule divisions (%1 to %2) the droplet fell.</translation>
    </message>
    <message>
        <source> (%1 nicht in der Schätzung: über %2 e oder unter %3 e)</source>
        <translation> (%1 not in the estimate: above %2 e or below %3 e)</translation>
    </message>
    <message>
        <source>Mehr als %1 oder weniger als %2 Elementarladungen: So lädt sich kein Tröpfchen dieses Versuchs auf. Die Messung bleibt aus der Schätzung.</source>
        <translation>More than %1 or fewer than %2 elementary charges: no droplet of this experiment carries such a charge. The reading stays out of the estimate.</translation>
    </message>
    <message>
        <source>Echtzeit (1&#xa0;s = 1&#xa0;s)</source>
        <translation>Real time (1&#xa0;s = 1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1-mal langsamer (für die Klasse)</source>
        <translation>%1 times slower (for a class)</translation>
    </message>
    <message>
        <source>%1-mal langsamer</source>
        <translation>%1 times slower</translation>
    </message>
    <message>
        <source>Jetzt auf diesem Rechner: 1 s im Versuch ≈ %1 s</source>
        <translation>Now on this computer: 1 s of the experiment ≈ %1 s</translation>
    </message>
    <message>
        <source> – zu langsam: Wähle „%1-mal langsamer“.</source>
        <translation> – too slow: choose “%1 times slower”.</translation>
    </message>
    <message>
        <source>Vertauscht Plus und Minus der Platten: Die obere Platte wird negativ, und positiv geladene Tröpfchen schweben – die Düse sprüht dann solche.</source>
        <translation>Swaps plus and minus on the plates: the upper plate becomes negative and positively charged droplets float – the atomiser then produces positively charged droplets.</translation>
    </message>
    <message>
        <source>Ergebnis der Bestrahlung</source>
        <translation>Result of the exposure</translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere Ladung. Stelle es neu ein.</source>
        <translation>Exposure over: the droplet you clicked now has a different charge. Balance it again.</translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat seine Ladung behalten. Bestrahle noch einmal.</source>
        <translation>Exposure over: the droplet you clicked kept its charge. Expose it once more.</translation>
    </message>
    <message numerus="yes">
        <source>Bestrahlung vorbei: %n von %1 Tröpfchen in der Lupe mit neuer Ladung.</source>
        <translation>
            <numerusform>Exposure over: the charge changed on %n droplet of the %1 in view.</numerusform>
            <numerusform>Exposure over: the charge changed on %n droplets of the %1 in view.</numerusform>
        </translation>
    </message>
    <message>
        <source>Röntgenstrahlung</source>
        <translation>X-rays</translation>
    </message>
    <message>
        <source>☢ Röntgenquelle an</source>
        <translation>☢ X-ray source on</translation>
    </message>
    <message>
        <source>☢ Bestrahlung: %1 s</source>
        <translation>☢ Exposure: %1 s</translation>
    </message>
    <message>
        <source>Die Sprache der Texte: Deutsch (de), Englisch (en) oder eine andere, deren Übersetzung vorhanden ist. Ohne die Option folgt sie dem Desktop: die erste Sprache des Desktops, die es gibt, sonst Englisch (auch für die C-Einstellung). Was einer Übersetzung fehlt, steht englisch da.</source>
        <translation>The language of the texts: German (de), English (en) or another one whose translation is present. Without the option it follows the desktop: the desktop&apos;s first language the program has, else English (also for the C locale). What a translation lacks is shown in English.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht: %2.</source>
        <translation>There is no language “%1”: %2.</translation>
    </message>
    <message>
        <source>dd.MM.yyyy, HH:mm</source>
        <extracomment>A date and time, in the form QDateTime::toString takes, or &quot;short&quot; for the desktop&apos;s own short form</extracomment>
        <translation>short</translation>
    </message>
    <message>
        <source>Die Spannung ist zu grob eingestellt – stelle sie in 0,1-V-Schritten ein (Umschalt + Pfeiltaste)</source>
        <translation>The voltage is set too coarsely – set it in steps of 0.1 V (Shift + arrow key)</translation>
    </message>
    <message>
        <source>Schweben ist nur auf %1 µm/s genau zu sehen – miss größere oder mehr Tröpfchen</source>
        <translation>Balance can be seen only to within %1 µm/s – measure larger droplets or more of them</translation>
    </message>
    <message>
        <source>Mitgezählte Messungen bewegten sich – stelle die Spannung nach und miss neu</source>
        <translation>Readings counted although moving – adjust the voltage and measure again</translation>
    </message>
    <message>
        <source>Die Fallzeiten sind kurz gegen die Hundertstel der Stoppuhr – miss über mehr Linienabstände</source>
        <translation>The fall times are short compared with the stopwatch’s hundredths – time falls through more graticule divisions</translation>
    </message>
    <message>
        <source>Die Fallzeiten sind kurz gegen die Reaktionszeit – miss über mehr Linienabstände oder in Zeitlupe</source>
        <translation>The fall times are short compared with your reaction time – time falls through more graticule divisions or in slow motion</translation>
    </message>
    <message>
        <source>Die brownsche Bewegung streut die Fallzeiten – miss über mehr Linienabstände</source>
        <translation>Brownian motion scatters the fall times – time falls through more graticule divisions</translation>
    </message>
    <message>
        <source>Spannung nur auf %1 V genau eingestellt</source>
        <translation>voltage set only to within %1 V</translation>
    </message>
    <message>
        <source>Schweben nur auf %1 µm/s genau zu sehen</source>
        <translation>balance visible only to within %1 µm/s</translation>
    </message>
    <message>
        <source>Drift bei brownscher Bewegung nur auf ± %1 µm/s bestimmt</source>
        <translation>drift under Brownian motion known only to ± %1 µm/s</translation>
    </message>
    <message>
        <source>das Tröpfchen bewegte sich</source>
        <translation>the droplet was moving</translation>
    </message>
    <message>
        <source>die Stoppuhr zeigt nur Hundertstel</source>
        <translation>the stopwatch shows only hundredths</translation>
    </message>
    <message>
        <source>Reaktionszeit beim Starten und Stoppen der Uhr</source>
        <translation>reaction time in starting and stopping the watch</translation>
    </message>
    <message>
        <source>die brownsche Bewegung streut die Fallzeit</source>
        <translation>Brownian motion scatters the fall time</translation>
    </message>
    <message>
        <source>q auf ± %1 % genau; am meisten begrenzt: %2</source>
        <translation>q to within ± %1 %; limited most by: %2</translation>
    </message>
    <message numerus="yes">
        <source> (Nr. %1 passt zu keinem Vielfachen)</source>
        <extracomment>Rows whose charge is no whole multiple of any e′ from 1,3 to 1,9 · 10⁻¹⁹ C: left out of the estimate.</extracomment>
        <translation>
            <numerusform> (No. %1 fits no multiple)</numerusform>
            <numerusform> (Nos. %1 fit no multiple)</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Messungen passen zu e ≈ %1 · 10⁻¹⁹ C, aber so gut passen auch zufällige Ladungen – miss weitere Tröpfchen</source>
        <translation>The readings fit e ≈ %1 × 10⁻¹⁹ C, but random charges would fit as well – measure more droplets</translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung die mittlere Drift, seit die Spannung zuletzt geändert wurde, mit ihrer Unsicherheit: Je länger du beobachtest, desto genauer.</source>
        <translation>Under Brownian motion, the mean drift since the voltage was last changed, with its uncertainty: the longer you watch, the more precise it is.</translation>
    </message>
    <message>
        <source>Aus %1 Messungen liegt e zwischen %2 und %3 · 10⁻¹⁹ C (± %4 Standardfehler) – noch zu ungenau für einen Wert</source>
        <translation>From %1 readings e lies between %2 and %3 × 10⁻¹⁹ C (± %4 standard errors) – still too imprecise for one value</translation>
    </message>
    <message>
        <source>Drift = %1 ± %2 µm/s</source>
        <translation>drift = %1 ± %2 µm/s</translation>
    </message>
    <message>
        <source>
PROTOKOLL: ein gespeichertes Messprotokoll (.zerbanik), das beim Start geöffnet wird.
</source>
        <translation>
LOG: a saved measurement log (.zerbanik), opened at the start.
</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“: Zerbanik öffnet ein Messprotokoll auf einmal.</source>
        <translation>Unexpected argument “%1”: Zerbanik opens one measurement log at a time.</translation>
    </message>
    <message>
        <source>„%1“ ist eine symbolische Verknüpfung. Wähle die Datei unter ihrem eigentlichen Pfad.</source>
        <translation>“%1” is a symbolic link. Choose the file by its real path.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</source>
        <translation>“%1” is not an ordinary file (but a folder, a device or a pipe).</translation>
    </message>
    <message>
        <source>„%1“ ist größer als jedes Messprotokoll: Die Datei stammt nicht von Zerbanik.</source>
        <translation>“%1” is larger than any measurement log: the file does not come from Zerbanik.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gelesen werden (%2).</source>
        <translation>“%1” cannot be read (%2).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Messprotokoll von Zerbanik (eine CSV-Datei lässt sich nicht öffnen, nur ein gespeichertes Protokoll).</source>
        <translation>“%1” is not a Zerbanik measurement log (a CSV file cannot be opened, only a saved log).</translation>
    </message>
    <message>
        <source>„%1“ wurde von einer neueren Version von Zerbanik gespeichert. Diese Version kann es nicht sicher lesen.</source>
        <translation>“%1” was saved by a newer version of Zerbanik. This version cannot read it safely.</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt oder unvollständig: Es wurde nichts geöffnet.</source>
        <translation>“%1” is damaged or incomplete: nothing was opened.</translation>
    </message>
    <message>
        <source>Zerbanik-Messprotokolle (*.%1)</source>
        <translation>Zerbanik measurement logs (*.%1)</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Save measurement log</translation>
    </message>
    <message>
        <source>Messprotokoll öffnen</source>
        <translation>Open measurement log</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Wer hat gemessen? Der Name der Gruppe steht im gespeicherten Protokoll.</source>
        <translation>Who measured? The group&apos;s name is kept in the saved log.</translation>
    </message>
    <message>
        <source>Name der Gruppe</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Datei: Protokoll speichern oder öffnen</source>
        <translation>File: save or open the log</translation>
    </message>
    <message>
        <source>Das Protokoll speichern (Strg+S), um es später wieder zu öffnen (Strg+O).</source>
        <translation>Save the log (Ctrl+S) to open it again later (Ctrl+O).</translation>
    </message>
    <message>
        <source>Messprotokoll – %1[*]</source>
        <translation>Measurement log – %1[*]</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“.</source>
        <translation>%1 saved in “%2”.</translation>
    </message>
    <message>
        <source>Das Messprotokoll enthält Änderungen, die nicht gespeichert sind.</source>
        <translation>The measurement log has changes that are not saved.</translation>
    </message>
    <message>
        <source>Sollen sie gespeichert werden, bevor ein anderes Protokoll geöffnet wird?</source>
        <translation>Save them before another log is opened?</translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation>Not opened: %1</translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen</source>
        <translation>Opening failed</translation>
    </message>
    <message>
        <source>%1 geöffnet</source>
        <translation>%1 opened</translation>
    </message>
    <message>
        <source>%1 der Gruppe „%2“ geöffnet</source>
        <translation>%1 of the group “%2” opened</translation>
    </message>
    <message>
        <source>, gespeichert am %1</source>
        <extracomment>%1: the date and time the log was saved</extracomment>
        <translation>, saved on %1</translation>
    </message>
    <message>
        <source>%1 ± %2</source>
        <translation>%1 ± %2</translation>
    </message>
    <message>
        <source>kein eigener Wert</source>
        <translation>no value of its own</translation>
    </message>
    <message>
        <source>stimmt überein</source>
        <translation>agrees</translation>
    </message>
    <message>
        <source>weicht ab</source>
        <translation>differs</translation>
    </message>
    <message>
        <source>keine anderen Werte</source>
        <translation>no other values</translation>
    </message>
    <message>
        <source>Klassenauswertung</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Protokolle der Gruppen hinzufügen</source>
        <translation>Add the groups&apos; logs</translation>
    </message>
    <message>
        <source>Ordner der Gruppen beobachten</source>
        <translation>Watch the groups&apos; folder</translation>
    </message>
    <message>
        <source>Klassenauswertung exportieren</source>
        <translation>Export the class results</translation>
    </message>
    <message>
        <source>Klassenauswertung.csv</source>
        <translation>Class results.csv</translation>
    </message>
    <message>
        <source>Beobachteter Ordner</source>
        <translation>Watched folder</translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>e in 10⁻¹⁹ C</source>
        <translation>e / 10⁻¹⁹ C</translation>
    </message>
    <message>
        <source>mit der Klasse</source>
        <translation>Agrees with class?</translation>
    </message>
    <message>
        <source>Alle Messungen</source>
        <translation>All readings</translation>
    </message>
    <message>
        <source>Histogramm aller Ladungen der Klasse, nach Gruppen gefärbt</source>
        <translation>Histogram of all the class&apos;s charges, coloured by group</translation>
    </message>
    <message>
        <source>Schätzung der Klasse</source>
        <translation>The class&apos;s estimate</translation>
    </message>
    <message>
        <source>Beobachtet: „%1“</source>
        <translation>Watching “%1”</translation>
    </message>
    <message>
        <source>Angehakt: zählt in der Schätzung der Klasse.</source>
        <translation>Ticked: counts in the class&apos;s estimate.</translation>
    </message>
    <message>
        <source>Noch keine Protokolle: Füge die gespeicherten Protokolle der Gruppen hinzu oder beobachte den Ordner, in dem sie speichern.</source>
        <translation>No logs yet: add the groups&apos; saved logs or watch the folder they save to.</translation>
    </message>
    <message>
        <source>Klasse: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Nicht gelesen:
%1</source>
        <translation>Not read:
%1</translation>
    </message>
    <message>
        <source>Gespeichert in „%1“.</source>
        <translation>Saved in “%1”.</translation>
    </message>
    <message>
        <source>in der Klassenauswertung</source>
        <translation>Included</translation>
    </message>
    <message>
        <source>Der Wert dieser Gruppe weicht um mehr als das %1-Fache der gemeinsamen Unsicherheit vom mittleren Wert der Gruppen ab: Messungen prüfen.</source>
        <translation>This group&apos;s value differs from the median of the groups&apos; values by more than %1 times their combined uncertainty: check the readings.</translation>
    </message>
    <message>
        <source>Öltröpfchenversuch – Messprotokoll</source>
        <translation>Oil-drop experiment – measurement log</translation>
    </message>
    <message>
        <source>Noch keine Messung.</source>
        <translation>No reading yet.</translation>
    </message>
    <message>
        <source>Bericht gespeichert in „%1“.</source>
        <translation>Report saved in “%1”.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Bericht drucken</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Bericht als PDF speichern</source>
        <translation>Save report as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Gruppe: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <extracomment>%1: the date and time the report was made</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Geladene Öltröpfchen schweben im Plattenkondensator, wenn die Spannung U ihre Gewichtskraft ausgleicht. Aus U und dem Radius r folgt die Ladung q jedes Tröpfchens; die Ladungen sind Vielfache der Elementarladung e.</source>
        <translation>Charged oil droplets float in the parallel-plate capacitor when the voltage V balances their weight. V and the radius r give each droplet&apos;s charge q; the charges are multiples of the elementary charge e.</translation>
    </message>
    <message>
        <source>Konstanten: ρ&lt;sub&gt;Öl&lt;/sub&gt; = %1 kg/m³, g = %2 m/s², d = %3 mm</source>
        <translation>Constants: ρ&lt;sub&gt;oil&lt;/sub&gt; = %1 kg/m³, g = %2 m/s², d = %3 mm</translation>
    </message>
    <message>
        <source>Klassenauswertung.pdf</source>
        <translation>Class results.pdf</translation>
    </message>
    <message>
        <source>Öltröpfchenversuch – Klassenauswertung</source>
        <translation>Oil-drop experiment – class results</translation>
    </message>
    <message>
        <source>nicht in der Schätzung der Klasse</source>
        <translation>not in the class&apos;s estimate</translation>
    </message>
    <message>
        <source>Die Lehrkraft hat die Ladungen für diesen Computer ausgeblendet.</source>
        <translation>The teacher has hidden the charges on this computer.</translation>
    </message>
    <message>
        <source>Von der Lehrkraft für diesen Computer ausgeschaltet.</source>
        <translation>Switched off by the teacher on this computer.</translation>
    </message>
    <message>
        <source>Von der Lehrkraft für diesen Computer festgelegt.</source>
        <translation>Set by the teacher on this computer.</translation>
    </message>
    <message>
        <source>&amp;Dateien hinzufügen…</source>
        <translation>&amp;Add files…</translation>
    </message>
    <message>
        <source>&amp;Ordner beobachten…</source>
        <translation>&amp;Watch folder…</translation>
    </message>
    <message>
        <source>Bericht dr&amp;ucken…</source>
        <translation>&amp;Print report…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Gruppe ändern…</source>
        <translation>Change &amp;group…</translation>
    </message>
    <message>
        <source>Bericht &amp;drucken…</source>
        <translation>&amp;Print report…</translation>
    </message>
    <message>
        <source>&amp;Klassenauswertung…</source>
        <translation>&amp;Class results…</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ladung nach Röntgen geändert</source>
        <translation>charge changed after X-rays</translation>
    </message>
    <message>
        <source>Ladung nach Röntgen unverändert</source>
        <translation>charge unchanged after X-rays</translation>
    </message>
    <message>
        <source>Die Röntgenstrahlen haben seine Ladung seitdem geändert: Stelle die Spannung neu ein, bis es schwebt.</source>
        <translation>The X-rays have changed its charge since then: set the voltage again until it floats.</translation>
    </message>
    <message>
        <source>Die Röntgenstrahlen haben seine Ladung seitdem nicht geändert.</source>
        <translation>The X-rays have not changed its charge since then.</translation>
    </message>
    <message>
        <source>Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen und haben seine Ladung geändert: Es schwebt jetzt bei einer anderen Spannung.</source>
        <translation>X-rays acted on this droplet since its previous reading and changed its charge: it now floats at another voltage.</translation>
    </message>
    <message>
        <source>Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen, seine Ladung ist aber dieselbe: Es schwebt bei derselben Spannung wie vorher.</source>
        <translation>X-rays acted on this droplet since its previous reading, but its charge is the same: it floats at the same voltage as before.</translation>
    </message>
    <message>
        <source>Die Gruppe fand q/e = %1: Das Tröpfchen schwebte nicht genau genug.</source>
        <translation>The group found q/e = %1: the droplet was not balanced closely enough.</translation>
    </message>
    <message>
        <source>wahre Ladung</source>
        <translation>true charge</translation>
    </message>
    <message>
        <source>Nur für die Lehrkraft (--teacher): die Ladung, die das Tröpfchen wirklich trug, aus U, r und Drift der Messung berechnet. Rot: q/e der Gruppe liegt näher an einer anderen ganzen Zahl.</source>
        <translation>For the teacher only (--teacher): the charge the droplet really carried, worked out from the reading&apos;s V, r and drift. Red: the group&apos;s q/e lies nearer another whole number.</translation>
    </message>
    <message>
        <source>Aufruf: zerbanik [-h | --help] [-v | --version] [--scale FAKTOR] [--language %1] [--teacher] [Qt-Optionen] [PROTOKOLL]</source>
        <translation>Usage: zerbanik [-h | --help] [-v | --version] [--scale FACTOR] [--language %1] [--teacher] [Qt options] [LOG]</translation>
    </message>
    <message>
        <source>Für die Lehrkraft: Die Klassenauswertung zeigt zu jeder Messung beim Anklicken die Ladung, die das Tröpfchen wirklich trug, aus U, r und Drift der Messung berechnet – zum Prüfen der Gruppen. Kein Bericht und keine Datei enthält sie.</source>
        <translation>For the teacher: the class&apos;s results show, for every reading taken with a click, the charge the droplet really carried, worked out from the reading&apos;s V, r and drift – to check the groups&apos; work. No report and no file holds it.</translation>
    </message>
    <message>
        <source>Fall: </source>
        <translation>Fall: </translation>
    </message>
    <message>
        <source>CSV-Exporte (*.csv)</source>
        <translation>CSV exports (*.csv)</translation>
    </message>
    <message>
        <source>%1 (CSV)</source>
        <translation>%1 (CSV)</translation>
    </message>
    <message>
        <source>„%1“ ist ein CSV-Export von Zerbanik, aber eine Zeile lässt sich nicht lesen (in einer Tabellenkalkulation geändert?).</source>
        <translation>“%1” is a CSV export of Zerbanik, but a row cannot be read (changed in a spreadsheet?).</translation>
    </message>
    <message>
        <source>„%1“ ist weder ein gespeichertes Messprotokoll noch ein CSV-Export von Zerbanik.</source>
        <translation>“%1” is neither a saved measurement log nor a CSV export of Zerbanik.</translation>
    </message>
    <message>
        <source>r aus einer CSV-Datei, auf %1 µm gerundet</source>
        <translation>r from a CSV file, rounded to %1 µm</translation>
    </message>
    <message>
        <source>Nur aus einer Messung beim Anklicken ohne brownsche Bewegung lässt sich die wahre Ladung berechnen, nicht aus einer Fallzeit oder dem gerundeten r eines CSV-Exports.</source>
        <translation>The true charge can be worked out only from a reading taken with a click without Brownian motion, not from a fall time or a CSV export&apos;s rounded r.</translation>
    </message>
    <message>
        <source>Protokolle und CSV-Exporte (*.%1 *.csv)</source>
        <translation>Logs and CSV exports (*.%1 *.csv)</translation>
    </message>
    <message>
        <source>Gespeicherte Protokolle (*.zerbanik) und CSV-Exporte der Gruppen hinzufügen.</source>
        <translation>Add the groups&apos; saved logs (*.zerbanik) and CSV exports.</translation>
    </message>
    <message>
        <source>Alle Protokolle und CSV-Exporte in einem Ordner hinzufügen, auch die, die später dort gespeichert werden.</source>
        <translation>Add every log and CSV export in a folder, including those saved there later.</translation>
    </message>
    <message>
        <source>nicht beobachtet: nicht in der Schätzung</source>
        <translation>not watched: not in the estimate</translation>
    </message>
    <message>
        <source>Die Tröpfchen schwebten nicht ganz – stelle die Spannung feiner nach, bis sie kaum noch driften (0,1-V-Schritte: Umschalt + Pfeiltaste)</source>
        <translation>The droplets did not quite float – adjust the voltage more finely until they hardly drift (0.1 V steps: Shift + arrow key)</translation>
    </message>
    <message>
        <source>das Tröpfchen driftete noch mit %1 µm/s</source>
        <translation>the droplet still drifted at %1 µm/s</translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: vor dem Anklicken nicht beobachtet)</source>
        <extracomment>Clicked under Brownian motion before the droplet was watched: nothing says it floated.</extracomment>
        <translation> (%1 not counted: not watched before the click)</translation>
    </message>
    <message>
        <source> – noch nicht beobachtet, zählt nicht: Beobachte es einige Sekunden und klicke es dann an</source>
        <translation> – not watched yet, does not count: watch it for a few seconds, then click it</translation>
    </message>
    <message>
        <source>nicht beobachtet</source>
        <translation>not watched</translation>
    </message>
    <message>
        <source>in Echtzeit</source>
        <translation>in real time</translation>
    </message>
    <message>
        <source>bei „%1-mal langsamer“</source>
        <translation>at “%1 times slower”</translation>
    </message>
    <message>
        <source>Zu ungenau für die Fallmethode (q nur auf ± %1 %): Selbst über %2 %3 wären es noch ± %4 % – die brownsche Bewegung streut die Fallzeit.</source>
        <extracomment>A fall timed under Brownian motion: even the longest distance at the slowest pace is coarse.</extracomment>
        <translation>Too coarse for the fall method (q only to ± %1 %): even over %2 %3 it would still be ± %4 % – Brownian motion scatters the fall time.</translation>
    </message>
    <message numerus="yes">
        <source>%n Linienabstände</source>
        <comment>over</comment>
        <translation>
            <numerusform>%n scale division</numerusform>
            <numerusform>%n graticule divisions</numerusform>
        </translation>
    </message>
    <message>
        <source>Zu schnell gemessen für die Fallmethode (q nur auf ± %1 %): Über %2 %3 wären es ± %4 %.</source>
        <extracomment>E.g. &quot;über 6 Linienabstände bei „50-mal langsamer“ wären es ± 1,2 %&quot;.</extracomment>
        <translation>Timed too fast for the fall method (q only to ± %1 %): over %2 %3 it would be ± %4 %.</translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung angeklickt, bevor das Tröpfchen bei dieser Spannung beobachtet wurde: Nichts zeigt, ob es schwebte. Die Messung zählt nicht – beobachte es einige Sekunden und klicke es dann erneut an.</source>
        <translation>Clicked under Brownian motion before the droplet was watched at this voltage: nothing shows whether it floated. The reading does not count – watch it for a few seconds, then click it again.</translation>
    </message>
    <message>
        <source>%1-mal langsamer (Fallmethode)</source>
        <translation>%1 times slower (fall method)</translation>
    </message>
    <message>
        <source>Die brownsche Bewegung verdeckt die Drift – nimm große Tröpfchen (ab %1 µm) und beobachte jedes länger, bevor du es anklickst</source>
        <translation>Brownian motion hides the drift – take large droplets (from %1 µm) and watch each for longer before you click it</translation>
    </message>
    <message>
        <source>Bericht wird gespeichert …</source>
        <translation>Saving the report …</translation>
    </message>
    <message>
        <source>Bericht nicht gespeichert: abgebrochen.</source>
        <translation>Report not saved: cancelled.</translation>
    </message>
    <message>
        <source>Bericht wird gedruckt …</source>
        <translation>Printing the report …</translation>
    </message>
    <message>
        <source>Messprotokoll wird exportiert …</source>
        <translation>Exporting the measurement log …</translation>
    </message>
    <message>
        <source>Nicht exportiert: abgebrochen.</source>
        <translation>Not exported: cancelled.</translation>
    </message>
    <message>
        <source>„%1“ wurde gerade geändert, während es gelesen wurde: Öffne es noch einmal, sobald es fertig gespeichert oder kopiert ist.</source>
        <translation>“%1” changed while it was being read: open it again once it has been saved or copied completely.</translation>
    </message>
    <message>
        <source>Nicht gelesene oder doppelte Dateien</source>
        <translation>Files not read or repeated</translation>
    </message>
    <message>
        <source>„%1“ ist dieselbe Datei wie „%2“ (ein zweiter Name für sie).</source>
        <translation>“%1” is the same file as “%2” (a second name for it).</translation>
    </message>
    <message>
        <source>„%1“ wiederholt die Gruppe „%2“ aus „%3“.</source>
        <translation>“%1” repeats the group “%2” from “%3”.</translation>
    </message>
    <message>
        <source>Nur einmal gezählt:
%1</source>
        <translation>Counted only once:
%1</translation>
    </message>
    <message>
        <source>„%1“ hat mehr Messungen, als die Klassenauswertung von einer Gruppe liest (höchstens %2).</source>
        <translation>“%1” holds more readings than the class results read from one group (at most %2).</translation>
    </message>
    <message numerus="yes">
        <source>%n bewegte Messung(en) mitgezählt</source>
        <translation>
            <numerusform>%n moving reading counted</numerusform>
            <numerusform>%n moving readings counted</numerusform>
        </translation>
    </message>
    <message>
        <source>kein eigener Wert, zählt aber mit</source>
        <translation>no value of its own, but counted</translation>
    </message>
    <message>
        <source>ihre Ladungen streuen stark</source>
        <translation>its charges scatter widely</translation>
    </message>
    <message>
        <source>ihr Wert weicht von den anderen ab</source>
        <translation>its value is off the others</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Zählt in der Schätzung der Klasse mit: %1. Messungen der Gruppe prüfen oder den Haken entfernen.</source>
        <translation>Counted in the class estimate: %1. Check the group&apos;s readings or untick it.</translation>
    </message>
    <message>
        <source>Zu prüfen, vor allem %1: %2.</source>
        <translation>Check first %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n bewegte mitgezählt</source>
        <translation>
            <numerusform>%n moving counted</numerusform>
            <numerusform>%n moving counted</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Ladung mit Vorzeichen. Ihr Betrag: |q| = (4/3)·π·ρ_Öl·g·d·r³/U; das Vorzeichen aus der Polung: Ist die obere Platte +, trägt das schwebende Tröpfchen Elektronen, q &lt; 0; nach „Umpolen“ schweben positiv geladene, q &gt; 0.</source>
        <translation>The charge with its sign. Its size: |q| = (4/3)·π·ρ_oil·g·d·r³/V; its sign from the polarity: with the upper plate + the floating droplet carries electrons, q &lt; 0; after “Reverse polarity” positively charged droplets float, q &gt; 0.</translation>
    </message>
    <message>
        <source>Formel: |q| = (4/3) · π · ρ&lt;sub&gt;Öl&lt;/sub&gt; · g · d · r³ / U; das Vorzeichen aus der Polung: Ist die obere Platte +, trägt das schwebende Tröpfchen Elektronen, q &amp;lt; 0 (umgepolt: q &amp;gt; 0).</source>
        <translation>Formula: |q| = (4/3) · π · ρ&lt;sub&gt;oil&lt;/sub&gt; · g · d · r³ / V; the sign from the polarity: with the upper plate + the floating droplet carries electrons, q &amp;lt; 0 (reversed: q &amp;gt; 0).</translation>
    </message>
    <message>
        <source>Beim Beenden gehen die Messungen verloren, die nicht gespeichert sind.</source>
        <translation>Quitting loses the readings that have not been saved.</translation>
    </message>
    <message>
        <source>&amp;Speichern…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Ladungen ausgeblendet – rechnet selbst: q aus U und r jeder Zeile, dann e aus den Ladungen.</source>
        <translation>Charges hidden – work them out yourselves: q from V and r of each row, then e from the charges.</translation>
    </message>
    <message>
        <source>Hinweis zu den ausgeblendeten Ladungen</source>
        <translation>Note on the hidden charges</translation>
    </message>
    <message>
        <source>Histogramm von |q|/e</source>
        <translation>Histogram of |q|/e</translation>
    </message>
    <message>
        <source>Kennungen</source>
        <extracomment>The last column of a CSV export: the row&apos;s notes as codes for programs, the same in every language.</extracomment>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <extracomment>The name of a spreadsheet&apos;s sheet (at most 31 characters).</extracomment>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Schätzung von e</source>
        <extracomment>The name of a spreadsheet&apos;s sheet (at most 31 characters).</extracomment>
        <translation>Estimate of e</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>e in 10^-19 C</source>
        <translation>e / 10^-19 C</translation>
    </message>
    <message>
        <source>Standardfehler von e in 10^-19 C</source>
        <translation>Standard error of e / 10^-19 C</translation>
    </message>
    <message>
        <source>Messungen in der Schätzung</source>
        <translation>Readings in the estimate</translation>
    </message>
    <message>
        <source>kein eindeutiger Wert</source>
        <translation>no single value</translation>
    </message>
    <message>
        <source>Tabellen mit Zahlen (*.xlsx)</source>
        <translation>Spreadsheets (*.xlsx)</translation>
    </message>
    <message>
        <source>&amp;Exportieren…</source>
        <extracomment>In the log&apos;s file menu: as CSV or as a spreadsheet (.xlsx), as the button &quot;Exportieren…&quot; does.</extracomment>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>Jede Messung der Klasse mit ihrer Gruppe speichern: als CSV-Datei oder als Tabelle mit Zahlen (.xlsx), dort mit e jeder Gruppe und der Klasse auf einem zweiten Blatt.</source>
        <translation>Save every reading of the class with its group: as a CSV file or as a spreadsheet (.xlsx), which also has each group&apos;s e and the class&apos;s on a second sheet.</translation>
    </message>
    <message>
        <source>Zerbanik %1, freie Software unter der GNU General Public License, Version 3 oder später</source>
        <translation>Zerbanik %1, free software under the GNU General Public License, version 3 or later</translation>
    </message>
    <message>
        <source>Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere Ladung. Die Tröpfchen stehen still, damit es in der Lupe bleibt: Stelle die Spannung neu ein und klicke „Weiter“.</source>
        <translation>Exposure over: the droplet you clicked now has a different charge. The droplets are paused so that it stays in view: set the voltage again and click “Resume”.</translation>
    </message>
    <message>
        <source>%1, bewegt sich</source>
        <extracomment>What a screen reader says for a moving row&apos;s number, e.g. &quot;2, bewegt sich&quot;.</extracomment>
        <translation>%1, moving</translation>
    </message>
    <message>
        <source>Bewegt sich: Das Tröpfchen schwebte beim Anklicken nicht (mehr als %1 µm/s Drift). Die Zeile zählt nur, wenn sie angehakt ist.</source>
        <translation>Moving: the droplet was not balanced when you clicked it (drift above %1 µm/s). The row counts only if it is ticked.</translation>
    </message>
    <message>
        <source>Volt</source>
        <extracomment>The unit under the voltmeter in the apparatus picture</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert.</source>
        <extracomment>An option such as --scale given last, without its value.</extracomment>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The plate voltage&apos;s symbol in a CSV export&apos;s pairing of two rows: &quot;U1/U2 = 0,83&quot;</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <extracomment>The histogram&apos;s vertical axis: how many readings fall into a bar</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>Am meisten begrenzt: %1.</source>
        <extracomment>Under a value of e: the main limit of the readings and what to do about it, e.g. &quot;Am meisten begrenzt: Die Spannung ist zu grob eingestellt – stelle sie … ein.&quot;</extracomment>
        <translation>Main limit: %1.</translation>
    </message>
    <message>
        <source>Was die Schätzung am meisten begrenzt</source>
        <translation>What limits the estimate most</translation>
    </message>
    <message>
        <source>Messprotokoll wird gespeichert …</source>
        <translation>Saving the measurement log …</translation>
    </message>
    <message>
        <source>Nicht gespeichert: abgebrochen.</source>
        <translation>Not saved: cancelled.</translation>
    </message>
    <message>
        <source>Messprotokoll wird geöffnet …</source>
        <translation>Opening the measurement log …</translation>
    </message>
    <message>
        <source>Nicht geöffnet: abgebrochen.</source>
        <translation>Not opened: cancelled.</translation>
    </message>
    <message numerus="yes">
        <source> und %n weitere</source>
        <extracomment>After the first ten numbers of rows that fit no multiple: &quot;1, 2, … 10 und 25 weitere&quot;</extracomment>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Eine Schätzung der Elementarladung erscheint ab %1 Messungen mit Ladung</source>
        <extracomment>%1: the fewest readings an estimate needs (3).</extracomment>
        <translation>An estimate of e appears once %1 readings count</translation>
    </message>
    <message>
        <source>Keine Schätzung: Die Ladungen sind für keinen Wert zwischen %1 und %2 · 10⁻¹⁹ C ganze Vielfache</source>
        <extracomment>%1 and %2: the range of e′ searched, in 10⁻¹⁹ C (1,3 and 1,9).</extracomment>
        <translation>No estimate: the charges are whole multiples of no value between %1 and %2 × 10⁻¹⁹ C</translation>
    </message>
    <message numerus="yes">
        <source>%n Messung(en) außerhalb von 0 bis %1 e, nicht im Bild.</source>
        <extracomment>%1: the histogram&apos;s largest multiple of e (11).</extracomment>
        <translation>
            <numerusform>%n reading lies outside 0 to %1 e and is not in the chart.</numerusform>
            <numerusform>%n readings lie outside 0 to %1 e and are not in the chart.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fallmethode: Fallzeit und Zahl der Linienabstände (je %1 µm), aus denen r berechnet ist.</source>
        <extracomment>%1: the distance between two scale lines in µm (10).</extracomment>
        <translation>Fall method: the fall time and the number of graticule divisions (%1 µm each) from which r is calculated.</translation>
    </message>
    <message>
        <source>Vergrößert das ganze Fenster um FAKTOR (%1 bis %2, etwa 1.5). Ohne die Option passt sich das Fenster dem Bildschirm an und lässt Platz für Protokoll und Werkzeuge.</source>
        <extracomment>%1 and %2: the smallest and the largest factor (1 and 4).</extracomment>
        <translation>Enlarges the whole window by FACTOR (%1 to %2, for example 1.5). Without the option the window fits itself to the screen and leaves room for the log and the tools.</translation>
    </message>
    <message>
        <source>--scale erwartet eine Zahl von %1 bis %2, nicht &quot;%3&quot;.</source>
        <extracomment>%1 and %2: the smallest and the largest factor (1 and 4); %3: what was given.</extracomment>
        <translation>--scale expects a number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Aus einem CSV-Export: r nur auf %1 µm gerundet, das zählt in der Unsicherheit. Das gespeicherte Protokoll der Gruppe ist genauer.</source>
        <extracomment>%1: the step r is rounded to in µm (0,01).</extracomment>
        <translation>From a CSV export: r rounded to %1 µm, which counts in the uncertainty. The group&apos;s saved log is more precise.</translation>
    </message>
    <message>
        <source>Eine CSV-Datei nennt r nur auf %1 µm – das gespeicherte Protokoll der Gruppe ist genauer</source>
        <extracomment>%1: the step r is rounded to in µm (0,01).</extracomment>
        <translation>A CSV file gives r only to %1 µm – the group&apos;s saved log is more precise</translation>
    </message>
    <message>
        <source>Die Formel allein gibt q_Formel = %1·10⁻¹⁹ C.</source>
        <extracomment>%1: q of the floating formula in 10⁻¹⁹ C, the value a pupil gets by hand from U and r.</extracomment>
        <translation>The formula alone gives q_formula = %1 × 10⁻¹⁹ C.</translation>
    </message>
    <message>
        <source>zu kurz beobachtet</source>
        <extracomment>Watched under Brownian motion too briefly for the drift to tell the charge from zero.</extracomment>
        <translation>watched too briefly</translation>
    </message>
    <message>
        <source>q aus Drift berichtigt</source>
        <extracomment>Under Brownian motion q is corrected for the drift the pupil watched.</extracomment>
        <translation>q corrected for drift</translation>
    </message>
    <message>
        <source>Bei brownscher Bewegung zu kurz beobachtet: Die Drift ist so unsicher, dass sie die Ladung nicht von null unterscheidet. Die Messung zählt nicht – beobachte das Tröpfchen länger und klicke es dann erneut an.</source>
        <translation>Watched too briefly under Brownian motion: the drift is so uncertain that it cannot tell the charge from zero. The reading does not count – watch the droplet longer, then click it again.</translation>
    </message>
    <message>
        <source>zu kurz beobachtet: nicht in der Schätzung</source>
        <extracomment>Watched under Brownian motion too briefly for the drift to tell the charge from zero.</extracomment>
        <translation>watched too briefly: not in the estimate</translation>
    </message>
    <message>
        <source>q aus der beobachteten Drift berichtigt</source>
        <extracomment>Under Brownian motion q is q of the floating formula times (1 + drift/fall speed).</extracomment>
        <translation>q corrected for the drift watched</translation>
    </message>
    <message>
        <source>± Drift in µm/s</source>
        <extracomment>The σ of a mean drift watched under Brownian motion.</extracomment>
        <translation>± drift / µm/s</translation>
    </message>
    <message>
        <source>q nach Formel in 10⁻¹⁹ C</source>
        <extracomment>The charge as the floating formula gives it, beside q corrected for the watched drift.</extracomment>
        <translation>q by the formula / 10⁻¹⁹ C</translation>
    </message>
    <message>
        <source>q nach Formel in 10^-19 C</source>
        <translation>q by the formula / 10^-19 C</translation>
    </message>
    <message>
        <source>q ist aus der beobachteten Drift berichtigt: Treibt das Tröpfchen mit v (aufwärts positiv), trägt die Kraft |q|·U/d sein Gewicht und die Reibung, q = q_Formel·(1 + v/v_f) mit der Fallgeschwindigkeit v_f = %1 µm/s.</source>
        <extracomment>Under Brownian motion the drift the pupil watched is in the charge: q = q_formula·(1 + v/v_f).</extracomment>
        <translation>q is corrected for the drift watched: a droplet drifting at v (upward positive) is held by the force |q|·U/d against its weight and the friction, q = q_formula·(1 + v/v_f), with the fall speed v_f = %1 µm/s.</translation>
    </message>
    <message>
        <source> (%1 nicht mitgezählt: zu kurz beobachtet)</source>
        <extracomment>Under Brownian motion: watched too briefly for the drift to tell the charge from zero.</extracomment>
        <translation> (%1 not counted: watched too briefly)</translation>
    </message>
    <message>
        <source> – zu kurz beobachtet, zählt nicht: Beobachte es länger und klicke es dann erneut an</source>
        <extracomment>Under Brownian motion: the drift watched so far cannot tell the charge from zero.</extracomment>
        <translation> – watched too briefly, does not count: watch it longer, then click it again</translation>
    </message>
    <message>
        <source>%1 gespeichert in „%2“, doch das Protokoll hat sich währenddessen geändert: Die Änderung ist noch nicht gespeichert.</source>
        <extracomment>A save or an export was written while a reading was taken or a row deleted: the file lacks that change.</extracomment>
        <translation>%1 saved in “%2”, but the log changed meanwhile: that change is not saved yet.</translation>
    </message>
    <message>
        <source>Das Protokoll wird noch gespeichert …</source>
        <extracomment>Ctrl+S pressed again while the log is still being written.</extracomment>
        <translation>The log is still being saved …</translation>
    </message>
    <message>
        <source>Das Protokoll wird noch exportiert …</source>
        <extracomment>The export asked for again while the log is still being exported.</extracomment>
        <translation>The log is still being exported …</translation>
    </message>
    <message>
        <source>Ein Protokoll wird noch geöffnet …</source>
        <extracomment>Ctrl+O pressed again while a log is still being read.</extracomment>
        <translation>A log is still being opened …</translation>
    </message>
    <message>
        <source>Die Klassenauswertung wird noch exportiert …</source>
        <extracomment>The class&apos;s export asked for again while it is still being written.</extracomment>
        <translation>The class results are still being exported …</translation>
    </message>
    <message>
        <source>Beim Beenden gehen die Änderungen verloren, die nicht in „%1“ gespeichert sind.</source>
        <translation>Quitting loses the changes that are not saved in “%1”.</translation>
    </message>
    <message>
        <source>Die Datei wurde geöffnet, nicht hier gespeichert: „Speichern unter…“ fragt, wohin.</source>
        <extracomment>The quit question for a log opened from a file this run has not written (a group&apos;s, the class&apos;s folder).</extracomment>
        <translation>The file was opened, not saved here: “Save as…” asks where to save.</translation>
    </message>
    <message>
        <source>Klassenauswertung wird exportiert …</source>
        <extracomment>The progress of the class&apos;s export (the log&apos;s own says &quot;Messprotokoll wird exportiert …&quot;).</extracomment>
        <translation>Exporting the class results …</translation>
    </message>
    <message>
        <source>über %1 e oder unter %2 e: nicht in der Schätzung</source>
        <translation>above %1 e or below %2 e: not in the estimate</translation>
    </message>
    <message>
        <source>„%1“ ist ein CSV-Export von Zerbanik, der vor seiner letzten Zeile endet (noch nicht fertig kopiert?).</source>
        <extracomment>A group&apos;s CSV export whose last rows are missing (the copy still going on, a full USB stick).</extracomment>
        <translation>“%1” is a CSV export of Zerbanik that ends before its last row (not yet copied in full?).</translation>
    </message>
</context>
</TS>
