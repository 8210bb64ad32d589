<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>InformationPages</name>
    <message>
        <source>Galaxienkette</source>
        <translation>Galaxy chain</translation>
    </message>
    <message>
        <source>Hubble-Gesetz:</source>
        <translation>Hubble&apos;s law:</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>Der Streifen zeigt eine Linie durch das Weltall; das Gitter dehnt sich mit dem Raum.</source>
        <translation>The strip shows a line through the universe; the grid stretches with space.</translation>
    </message>
    <message>
        <source>Die Expansion wird langsamer: H(t) nimmt ab, wie in einem Universum nur aus Materie (Einstein-de-Sitter).</source>
        <translation>The expansion slows down: H(t) falls, as in a universe made of matter alone (Einstein–de Sitter).</translation>
    </message>
    <message>
        <source>Die Galaxien sitzen fest auf dem Gitter und werden so vom Beobachter am linken Rand fortgetragen.</source>
        <translation>The galaxies sit fixed on the grid and so are carried away from the observer at the left edge.</translation>
    </message>
    <message>
        <source>Eine doppelt so weit entfernte Galaxie entfernt sich doppelt so schnell.</source>
        <translation>A galaxy twice as far away recedes twice as fast.</translation>
    </message>
    <message>
        <source>Einheiten: Entfernungen in Pixeln, Zeiten in Zeiteinheiten. Licht legt in jeder Zeiteinheit 1 Pixel zurück (c = 1).</source>
        <translation>Units: distances in pixels, times in time units. Light covers 1 pixel in each time unit (c = 1).</translation>
    </message>
    <message>
        <source>Licht aus großer Entfernung</source>
        <translation>Light from far away</translation>
    </message>
    <message>
        <source>Hubble-Radius:</source>
        <translation>Hubble radius:</translation>
    </message>
    <message>
        <source>(dort ist die Fluchtgeschwindigkeit gleich c)</source>
        <translation>(where the recession speed equals c)</translation>
    </message>
    <message>
        <source>Ein Photon fliegt immer mit c durch den Raum an seinem Ort; zugleich trägt die Expansion es mit.</source>
        <translation>A photon always flies at c through the space where it is; at the same time the expansion carries it along.</translation>
    </message>
    <message>
        <source>Startet es jenseits des Hubble-Radius (rote Linie), wo die Fluchtgeschwindigkeit größer als c ist, wächst seine Entfernung zunächst, obwohl es auf uns zufliegt.</source>
        <translation>If it starts beyond the Hubble radius (red line), where the recession speed exceeds c, its distance grows at first, although it flies towards us.</translation>
    </message>
    <message>
        <source>Weil die Expansion langsamer wird, wächst der Hubble-Radius und überholt das Photon. Von da an nimmt seine Entfernung ab, bis es bei uns ankommt.</source>
        <translation>Because the expansion slows down, the Hubble radius grows and overtakes the photon. From then on its distance shrinks until it reaches us.</translation>
    </message>
    <message>
        <source>Der Lichtkegel zeichnet den Weg des Photons auf: seine Entfernung nach rechts, die Zeit nach oben.</source>
        <translation>The light cone records the photon's path: its distance to the right, time upwards.</translation>
    </message>
    <message>
        <source>Im statischen Universum dehnt sich nichts: Das Licht kommt mit c an, ohne Rotverschiebung.</source>
        <translation>In the static universe nothing stretches: the light arrives at c, without redshift.</translation>
    </message>
    <message>
        <source>Die Flucht der Galaxien im expandierenden Universum</source>
        <translation>The recession of galaxies in the expanding universe</translation>
    </message>
    <message>
        <source>Dunkle Energie und Horizonte</source>
        <translation>Dark energy and horizons</translation>
    </message>
    <message>
        <source>Dunkle Energie</source>
        <translation>Dark energy</translation>
    </message>
    <message>
        <source>Seit 1998 wissen wir: Die Expansion des Universums wird nicht langsamer, sondern schneller. Die Ursache nennt man dunkle Energie. Heute macht sie etwa 68,5 % des Universums aus, Materie etwa 31,5 % (ΩΛ = 0,685).</source>
        <translation>Since 1998 we have known that the expansion of the universe is not slowing down but speeding up. Its cause is called dark energy. Today it makes up about 68.5 % of the universe, matter about 31.5 % (ΩΛ = 0.685).</translation>
    </message>
    <message>
        <source>Hubble-Radius und Ereignishorizont</source>
        <translation>Hubble radius and event horizon</translation>
    </message>
    <message>
        <source>Am Hubble-Radius (rote Linie) entfernt sich der Raum gerade mit Lichtgeschwindigkeit von uns.</source>
        <translation>At the Hubble radius (red line) space is receding from us at exactly the speed of light.</translation>
    </message>
    <message>
        <source>Der Ereignishorizont (violette Linie) ist die größte Entfernung, aus der jetzt ausgesandtes Licht uns noch erreicht. Licht von jenseits kommt nie an: Die beschleunigte Expansion trägt es schneller fort, als es auf uns zukommt.</source>
        <translation>The event horizon (violet line) is the greatest distance from which light sent now still reaches us. Light from beyond it never arrives: the accelerating expansion carries it away faster than it comes towards us.</translation>
    </message>
    <message>
        <source>Licht zwischen Hubble-Radius und Ereignishorizont entfernt sich zuerst von uns. Der Hubble-Radius wächst aber, überholt das Licht, und es kommt doch an.</source>
        <translation>Light from between the Hubble radius and the event horizon first recedes from us. But the Hubble radius grows, overtakes the light, and it arrives after all.</translation>
    </message>
    <message>
        <source>Mit Materie oder Strahlung allein gibt es keinen Ereignishorizont: Jedes Licht kommt irgendwann an.</source>
        <translation>With matter or radiation alone there is no event horizon: all light arrives in the end.</translation>
    </message>
    <message>
        <source>Teilchenhorizont und Diagramm</source>
        <translation>Particle horizon and diagram</translation>
    </message>
    <message>
        <source>Der Teilchenhorizont (grün) ist die Entfernung der fernsten Orte, deren Licht uns seit dem Urknall erreichen konnte. Weiter können wir nicht sehen.</source>
        <translation>The particle horizon (green) is the distance of the farthest places whose light has been able to reach us since the big bang. We cannot see any farther.</translation>
    </message>
    <message>
        <source>Unter dem Rahmen wählst du das Universum und mit dem Schieberegler den Anteil der dunklen Energie. Ein Klick auf den Streifen setzt die Galaxie.</source>
        <translation>Below the frame you choose the universe, and with the slider the share of dark energy. A click on the strip places the galaxy.</translation>
    </message>
    <message>
        <source>Rechts neben dem Rahmen wählst du das Universum und mit dem Schieberegler den Anteil der dunklen Energie. Ein Klick auf den Streifen setzt die Galaxie.</source>
        <translation>To the right of the frame you choose the universe, and with the slider the share of dark energy. A click on the strip places the galaxy.</translation>
    </message>
    <message>
        <source>Weiter unten, unter dem Streifen und den Knöpfen, wählst du das Universum und mit dem Schieberegler den Anteil der dunklen Energie. Ein Klick auf den Streifen setzt die Galaxie.</source>
        <translation>Further down, below the strip and the buttons, you choose the universe, and with the slider the share of dark energy. A click on the strip places the galaxy.</translation>
    </message>
    <message>
        <source>Der Hubble-Radius c/H wächst, solange H abnimmt: mit Materie allein (H = 2/(3t), Seite 1) ohne Grenze, mit dunkler Energie nur bis zu einer Grenze, weil H auf einen festen Wert zugeht. Trotzdem wird die Expansion schneller: Die Entfernung jeder Galaxie wächst schneller, als H abnimmt, also wächst ihre Geschwindigkeit v = H · d.</source>
        <translation>The Hubble radius c/H grows as long as H falls: with matter alone (H = 2/(3t), page 1) without limit, with dark energy only up to a limit, because H approaches a fixed value. Still the expansion speeds up: each galaxy’s distance grows faster than H falls, so its speed v = H · d grows.</translation>
    </message>
    <message>
        <source>Die Eigenentfernung ist die Entfernung, die man in diesem Augenblick entlang der Linie misst.</source>
        <translation>Proper distance is the distance measured along the line at this very moment.</translation>
    </message>
    <message>
        <source>Die mitbewegte Entfernung ist auf das Gitter beim Start zurückgerechnet; die Expansion allein ändert sie nicht.</source>
        <translation>Comoving distance is scaled back to the grid at the start; the expansion alone does not change it.</translation>
    </message>
    <message>
        <source>Die konforme Zeit ist so gezählt, dass Licht in jeder ihrer Zeiteinheiten ein Pixel mitbewegte Entfernung zurücklegt: Mit „konforme Zeit zeigen“ laufen Lichtwege deshalb gerade unter 45°.</source>
        <translation>Conformal time is counted so that light covers one pixel of comoving distance in each of its time units: with “show conformal time” light paths therefore run straight at 45°.</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Orbivast</name>
    <message>
        <source>Der Lauf ist beendet: Die Modellzeit hat 2000 erreicht.</source>
        <translation>The run is over: model time has reached 2000.</translation>
    </message>
    <message>
        <source>Der innere Lauf hat die Modellzeit 2000 erreicht; der Lauf, in dem er gestartet wurde, geht weiter.</source>
        <translation>The inner run has reached model time 2000; the run it was started in goes on.</translation>
    </message>
    <message>
        <source>Der expandierende Raum: der Beobachter am linken Rand, Gitterlinien und Galaxien, die mit dem Raum auseinanderrücken.</source>
        <translation>Expanding space: the observer at the left edge, grid lines and galaxies that move apart with space.</translation>
    </message>
    <message>
        <source>Die Entfernung nach rechts, die Zeit nach oben.</source>
        <translation>Distance to the right, time upwards.</translation>
    </message>
    <message>
        <source>Die Entfernung der Galaxien nach rechts, ihre Fluchtgeschwindigkeit nach oben.</source>
        <translation>The galaxies' distance to the right, their recession speed upwards.</translation>
    </message>
    <message>
        <source>Der Ereignishorizont (violette Linie) liegt bei %1 Pixel: Licht, das eine Galaxie jenseits davon jetzt aussendet, erreicht den Beobachter nie.</source>
        <translation>The event horizon (violet line) lies at %1 pixels: light that a galaxy beyond it sends out now never reaches the observer.</translation>
    </message>
    <message>
        <source>Wichtiger Moment</source>
        <translation>Key moment</translation>
    </message>
    <message>
        <source>Der Hubble-Radius überholt das Photon</source>
        <translation>The Hubble radius overtakes the photon</translation>
    </message>
    <message>
        <source>Das Photon ist doppelt so weit entfernt wie beim Start</source>
        <translation>The photon is twice as far away as at the start</translation>
    </message>
    <message>
        <source>Das Photon erreicht den Beobachter</source>
        <translation>The photon reaches the observer</translation>
    </message>
    <message>
        <source>Der Hubble-Radius überholt die Galaxie</source>
        <translation>The Hubble radius overtakes the galaxy</translation>
    </message>
    <message>
        <source>Die Galaxie wandert über den Hubble-Radius hinaus</source>
        <translation>The galaxy moves out beyond the Hubble radius</translation>
    </message>
    <message>
        <source>Die Galaxie überschreitet den Ereignishorizont</source>
        <translation>The galaxy crosses the event horizon</translation>
    </message>
    <message>
        <source>Der Lauf hält an einem wichtigen Moment an.</source>
        <translation>The run pauses at a key moment.</translation>
    </message>
    <message>
        <source>Der Lauf wurde abgebrochen.</source>
        <translation>The run was stopped.</translation>
    </message>
    <message>
        <source>Z vergrößert nicht: Der Bildschirm hat keinen Platz für ein größeres Fenster.</source>
        <translation>Z does not enlarge: the screen has no room for a larger window.</translation>
    </message>
    <message>
        <source>Zeit t (Zeiteinheiten)</source>
        <translation>Time t (time units)</translation>
    </message>
    <message>
        <source>Dehnung des Raums seit dem Start a(t)/a(t₀)</source>
        <translation>Stretch of space since the start a(t)/a(t₀)</translation>
    </message>
    <message>
        <source>Hubble-Parameter H (1/Zeiteinheit)</source>
        <translation>Hubble parameter H (1/time unit)</translation>
    </message>
    <message>
        <source>Hubble-Radius c/H (Pixel)</source>
        <translation>Hubble radius c/H (pixels)</translation>
    </message>
    <message>
        <source>Entfernung d der Galaxie (Pixel)</source>
        <translation>Distance d of the galaxy (pixels)</translation>
    </message>
    <message>
        <source>Fluchtgeschwindigkeit v = H·d (Pixel/Zeiteinheit)</source>
        <translation>Recession speed v = H·d (pixels/time unit)</translation>
    </message>
    <message>
        <source>Ausgewählte Galaxie (Nummer)</source>
        <translation>Selected galaxy (number)</translation>
    </message>
    <message>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <source>v/d (1/Zeiteinheit)</source>
        <translation>v/d (1/time unit)</translation>
    </message>
    <message>
        <source>Entfernung D des Photons (Pixel)</source>
        <translation>Distance D of the photon (pixels)</translation>
    </message>
    <message>
        <source>Geschwindigkeit des Photons dD/dt = H·D − c (Pixel/Zeiteinheit)</source>
        <translation>Speed of the photon dD/dt = H·D − c (pixels/time unit)</translation>
    </message>
    <message>
        <source>Die Entfernung D …</source>
        <translation>The distance D …</translation>
    </message>
    <message>
        <source>Lage des Photons</source>
        <translation>Position of the photon</translation>
    </message>
    <message>
        <source>Entfernung D des Photons bei der Ankunft (Pixel)</source>
        <translation>Distance D of the photon on arrival (pixels)</translation>
    </message>
    <message>
        <source>dD/dt = H·D − c bei der Ankunft (Pixel/Zeiteinheit)</source>
        <translation>dD/dt = H·D − c on arrival (pixels/time unit)</translation>
    </message>
    <message>
        <source>Die Entfernung D bei der Ankunft …</source>
        <translation>The distance D on arrival …</translation>
    </message>
    <message>
        <source>Lage des Photons bei der Ankunft</source>
        <translation>Position of the photon on arrival</translation>
    </message>
    <message>
        <source>Laufzeit des Photons (Zeiteinheiten)</source>
        <translation>Travel time of the photon (time units)</translation>
    </message>
    <message>
        <source>Rotverschiebung 1 + z = a(t_Ankunft)/a(t_Aussendung), gemessen</source>
        <translation>Redshift 1 + z = a(t_arrival)/a(t_emission), measured</translation>
    </message>
    <message>
        <source>1 + z nach dem Expansionsgesetz des Modells</source>
        <translation>1 + z from the model's expansion law</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinite</translation>
    </message>
    <message>
        <source>ist 0: angekommen</source>
        <translation>is 0: arrived</translation>
    </message>
    <message>
        <source>wächst</source>
        <translation>grows</translation>
    </message>
    <message>
        <source>nimmt ab</source>
        <translation>shrinks</translation>
    </message>
    <message>
        <source>jenseits des Hubble-Radius</source>
        <translation>beyond the Hubble radius</translation>
    </message>
    <message>
        <source>innerhalb des Hubble-Radius</source>
        <translation>inside the Hubble radius</translation>
    </message>
    <message>
        <source>mitbewegte Entfernung (Pixel, beim Start gemessen)</source>
        <translation>comoving distance (pixels, measured at the start)</translation>
    </message>
    <message>
        <source>konforme Zeit η (Zeiteinheiten, beim Start gemessen)</source>
        <translation>conformal time η (time units, measured at the start)</translation>
    </message>
    <message>
        <source>Eigenentfernung (Pixel)</source>
        <translation>proper distance (pixels)</translation>
    </message>
    <message>
        <source>Beobachter</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Photon</source>
        <translation>Photon</translation>
    </message>
    <message>
        <source>Hubble-Radius c/H</source>
        <translation>Hubble radius c/H</translation>
    </message>
    <message>
        <source>Umkehr: D = c/H</source>
        <translation>Turn: D = c/H</translation>
    </message>
    <message>
        <source>Galaxie: d = c/H</source>
        <translation>Galaxy: d = c/H</translation>
    </message>
    <message>
        <source>Galaxie am Ereignishorizont</source>
        <translation>Galaxy at the event horizon</translation>
    </message>
    <message>
        <source>Entfernung d (Pixel)</source>
        <translation>Distance d (pixels)</translation>
    </message>
    <message>
        <source>Fluchtgeschwindigkeit v (Pixel/Zeiteinheit)</source>
        <translation>Recession speed v (pixels/time unit)</translation>
    </message>
    <message>
        <source>Galaxien</source>
        <translation>Galaxies</translation>
    </message>
    <message>
        <source>ausgewählte Galaxie</source>
        <translation>Selected galaxy</translation>
    </message>
    <message>
        <source>messreihe.csv</source>
        <translation>measurements.csv</translation>
    </message>
    <message>
        <source>Der Hubble-Radius überholt die Galaxie. Bisher lag sie jenseits des Hubble-Radius und entfernte sich schneller als das Licht. Jetzt liegt sie innerhalb: Ihre Fluchtgeschwindigkeit ist kleiner als die Lichtgeschwindigkeit c. Licht, das sie von nun an aussendet, kommt uns von Anfang an näher.</source>
        <translation>The Hubble radius overtakes the galaxy. Until now it lay beyond the Hubble radius and receded faster than light. Now it lies inside: its recession speed is less than the speed of light c. Light it sends out from now on comes closer to us from the start.</translation>
    </message>
    <message>
        <source>Die Galaxie wandert über den Hubble-Radius hinaus. Die Expansion trägt sie jetzt schneller als mit Lichtgeschwindigkeit c von uns fort. Licht, das sie von nun an aussendet, entfernt sich zuerst von uns, obwohl es auf uns zufliegt.</source>
        <translation>The galaxy moves out beyond the Hubble radius. The expansion now carries it away from us faster than the speed of light c. Light it sends out from now on at first moves away from us, although it flies towards us.</translation>
    </message>
    <message>
        <source>Die Galaxie überschreitet den Ereignishorizont. Licht, das sie von nun an aussendet, erreicht uns nie: Die dunkle Energie beschleunigt die Expansion so sehr, dass es den wachsenden Abstand nie aufholt. Licht, das sie vorher ausgesandt hat, kommt noch an.</source>
        <translation>The galaxy crosses the event horizon. Light it sends out from now on never reaches us: dark energy speeds up the expansion so much that the light never makes up the growing distance. Light it sent out before still arrives.</translation>
    </message>
    <message>
        <source>Der Hubble-Radius überholt das Photon. Bisher lag es jenseits des Hubble-Radius, wo die Fluchtgeschwindigkeit größer als die Lichtgeschwindigkeit c ist: Das Photon fliegt mit c auf uns zu, doch die Expansion trug es schneller fort, und seine Entfernung wuchs. Jetzt ist die Fluchtgeschwindigkeit an seinem Ort kleiner als c – von nun an nimmt seine Entfernung ab.</source>
        <translation>The Hubble radius overtakes the photon. Until now it lay beyond the Hubble radius, where the recession speed exceeds the speed of light c: the photon flies towards us at c, but the expansion carried it away faster, and its distance grew. Now the recession speed where it is falls below c – from now on its distance shrinks.</translation>
    </message>
    <message>
        <source>Das Photon erreicht den Beobachter. Im statischen Universum dehnt sich der Raum nicht: Das Licht legt den Weg mit Lichtgeschwindigkeit zurück und kommt ohne Rotverschiebung an.</source>
        <translation>The photon reaches the observer. In the static universe space does not stretch: the light covers the way at the speed of light and arrives without redshift.</translation>
    </message>
    <message>
        <source>Das Photon erreicht den Beobachter. Während seiner Reise hat sich der Raum gedehnt und mit ihm die Wellenlänge des Lichts: Es kommt rotverschoben an, 1 + z = a(Ankunft) / a(Aussendung).</source>
        <translation>The photon reaches the observer. During its journey space has stretched, and with it the wavelength of the light: it arrives redshifted, 1 + z = a(arrival) / a(emission).</translation>
    </message>
    <message>
        <source>Orbivast ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation>Orbivast has ended. You can close this window now.</translation>
    </message>
    <message>
        <source>Galaxienkette zur Zeit %1: Die %2. Galaxie ist %3 Pixel vom Beobachter entfernt und entfernt sich mit %4 Pixel pro Zeiteinheit. Der Hubble-Radius liegt bei %5 Pixel.</source>
        <translation>Galaxy chain at time %1: galaxy no. %2 is %3 pixels from the observer and recedes at %4 pixels per time unit. The Hubble radius lies at %5 pixels.</translation>
    </message>
    <message>
        <source>Photon zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt, jenseits des Hubble-Radius bei %3 Pixel, und wird vom Raum fortgetragen. Seine Galaxie ist %4 Pixel entfernt.</source>
        <translation>Photon at time %1: it is %2 pixels from the observer, beyond the Hubble radius at %3 pixels, and is carried away by space. Its galaxy is %4 pixels away.</translation>
    </message>
    <message>
        <source>Photon zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt, innerhalb des Hubble-Radius bei %3 Pixel, und nähert sich. Seine Galaxie ist %4 Pixel entfernt.</source>
        <translation>Photon at time %1: it is %2 pixels from the observer, inside the Hubble radius at %3 pixels, and approaches. Its galaxy is %4 pixels away.</translation>
    </message>
    <message>
        <source>Photon im statischen Universum zur Zeit %1: Es ist %2 Pixel vom Beobachter entfernt und nähert sich mit Lichtgeschwindigkeit. Seine Galaxie ist %3 Pixel entfernt.</source>
        <translation>Photon in the static universe at time %1: it is %2 pixels from the observer and approaches at the speed of light. Its galaxy is %3 pixels away.</translation>
    </message>
    <message>
        <source>Das Photon hat den Beobachter zur Zeit %1 erreicht. Seine Galaxie ist jetzt %2 Pixel entfernt.</source>
        <translation>The photon reached the observer at time %1. Its galaxy is now %2 pixels away.</translation>
    </message>
    <message>
        <source>Raum-Zeit-Diagramm bis zur Zeit %1: die Weltlinien des Beobachters, der Galaxie und des Photons und in Rot der Hubble-Radius.</source>
        <translation>Space-time diagram up to time %1: the world lines of the observer, the galaxy and the photon, and in red the Hubble radius.</translation>
    </message>
    <message>
        <source>Raum-Zeit-Diagramm bis zur Zeit %1: die Weltlinien des Beobachters, der Galaxie und des Photons und in Rot der Hubble-Radius. Zur Zeit %2 hat der Hubble-Radius das Photon bei %3 Pixel überholt; dort kehrt es um.</source>
        <translation>Space-time diagram up to time %1: the world lines of the observer, the galaxy and the photon, and in red the Hubble radius. At time %2 the Hubble radius overtook the photon at %3 pixels; there it turns.</translation>
    </message>
    <message>
        <source>Hubble-Diagramm zur Zeit %1: Die Fluchtgeschwindigkeit der Galaxien wächst proportional zur Entfernung, auf einer Geraden mit der Steigung H = %2 pro Zeiteinheit.</source>
        <translation>Hubble diagram at time %1: the galaxies' recession speed grows in proportion to their distance, on a straight line of slope H = %2 per time unit.</translation>
    </message>
    <message>
        <source>Unbekannter Wert „{value}“ für {option}: erlaubt sind {allowed}.</source>
        <translation>Unknown value “{value}” for {option}: allowed are {allowed}.</translation>
    </message>
    <message>
        <source>Kein Wert für {option}: erlaubt sind {allowed}.</source>
        <translation>No value for {option}: allowed are {allowed}.</translation>
    </message>
    <message>
        <source>{option} ist mehrfach angegeben ({count}-mal); es gilt die letzte Angabe.</source>
        <translation>{option} is given more than once ({count} times); the last one counts.</translation>
    </message>
    <message>
        <source>Unbekannte Option „{option}“; orbivast --help zeigt alle Optionen.</source>
        <translation>Unknown option “{option}”; orbivast --help lists all options.</translation>
    </message>
    <message>
        <source>Unbekannter Parameter „{option}“.</source>
        <translation>Unknown parameter “{option}”.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „{value}“: Optionen werden als --name=wert angegeben.</source>
        <translation>Unexpected argument “{value}”: options are given as --name=value.</translation>
    </message>
    <message>
        <source>Unlesbarer Parameter „{value}“: fehlerhafte %-Kodierung.</source>
        <translation>Unreadable parameter “{value}”: faulty %-encoding.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>ganze Zahlen von {min} bis {max}</source>
        <translation>whole numbers from {min} to {max}</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Galaxienkette</source>
        <translation>galaxy chain</translation>
    </message>
    <message>
        <source>Galaxie + Photon</source>
        <translation>galaxy + photon</translation>
    </message>
    <message>
        <source>statisches Universum</source>
        <translation>static universe</translation>
    </message>
    <message>
        <source>Sprache des Systems</source>
        <translation>the system's language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Die Messreihe wurde gespeichert: %1</source>
        <translation>The measurements were saved: %1</translation>
    </message>
    <message>
        <source>Das Bild wurde gespeichert: %1</source>
        <translation>The picture was saved: %1</translation>
    </message>
    <message>
        <source>Die Messreihe wurde nicht gespeichert.</source>
        <translation>The measurements were not saved.</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gespeichert.</source>
        <translation>The picture was not saved.</translation>
    </message>
    <message>
        <source>Der Ordner „%2“ existiert nicht.</source>
        <translation>The folder “%2” does not exist.</translation>
    </message>
    <message>
        <source>In den Ordner „%2“ kann nicht geschrieben werden: Dafür fehlt die Berechtigung.</source>
        <translation>The folder “%2” cannot be written to: permission is missing.</translation>
    </message>
    <message>
        <source>Der Ordner „%2“ liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>The folder “%2” is on a read-only drive.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation>There is not enough space on the drive.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz für eine weitere Datei: Alle Dateieinträge sind belegt.</source>
        <translation>The drive has no room for another file: all its file entries are in use.</translation>
    </message>
    <message>
        <source>Der Name „%1“ ist zu lang für den Datenträger.</source>
        <translation>The name “%1” is too long for the drive.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist schreibgeschützt und wurde nicht ersetzt.</source>
        <translation>The file “%1” is read-only and was not replaced.</translation>
    </message>
    <message>
        <source>„%1“ ist ein Ordner und kann nicht ersetzt werden.</source>
        <translation>“%1” is a folder and cannot be replaced.</translation>
    </message>
    <message>
        <source>Beim Schreiben von „%1“ ist ein Fehler aufgetreten (%3).</source>
        <translation>An error occurred while writing “%1” (%3).</translation>
    </message>
    <message>
        <source>„%1“ kann nicht ersetzt werden (%3).</source>
        <translation>“%1” cannot be replaced (%3).</translation>
    </message>
    <message>
        <source>„%1“ ist eine Verknüpfung, die im Kreis (oder über zu viele Verknüpfungen) und zu keiner Datei führt.</source>
        <translation>“%1” is a link that leads round in a circle (or through too many links) and to no file.</translation>
    </message>
    <message>
        <source>{option} ist mehrfach angegeben ({count}-mal); da die letzte Angabe ungültig ist, gilt der Standard.</source>
        <translation>{option} is given more than once ({count} times); as the last one is invalid, the default applies.</translation>
    </message>
    <message>
        <source>{option}={value} ändert das gewählte Universum: statt {chosen} gilt {becomes}.</source>
        <translation>{option}={value} changes the chosen universe: {becomes} instead of {chosen}.</translation>
    </message>
    <message>
        <source>Zahlen von 0 bis 1 in Schritten von 0.01</source>
        <translation>numbers from 0 to 1 in steps of 0.01</translation>
    </message>
    <message>
        <source>nur Materie</source>
        <translation>matter only</translation>
    </message>
    <message>
        <source>Materie und dunkle Energie</source>
        <translation>matter and dark energy</translation>
    </message>
    <message>
        <source>nur dunkle Energie</source>
        <translation>dark energy only</translation>
    </message>
    <message>
        <source>nur Strahlung</source>
        <translation>radiation only</translation>
    </message>
    <message>
        <source>Dieses Photon kommt nie an. Die Galaxie liegt jenseits des Ereignishorizonts: Die dunkle Energie beschleunigt die Expansion so sehr, dass das Licht den Abstand, der vor ihm wächst, nie aufholt – obwohl es die ganze Zeit auf uns zufliegt.</source>
        <translation>This photon never arrives. The galaxy lies beyond the event horizon: dark energy speeds up the expansion so much that the light never makes up the distance growing ahead of it – although it flies towards us all the time.</translation>
    </message>
    <message>
        <source>Das Photon ist jetzt doppelt so weit entfernt wie beim Start. Es fliegt mit Lichtgeschwindigkeit auf uns zu, und doch wächst sein Abstand immer schneller: Es bleibt für immer jenseits des Ereignishorizonts und erreicht uns nie.</source>
        <translation>The photon is now twice as far away as at the start. It flies towards us at the speed of light, and yet its distance grows ever faster: it stays beyond the event horizon for ever and never reaches us.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ereignishorizont (Pixel)</source>
        <translation>Event horizon (pixels)</translation>
    </message>
    <message>
        <source>Teilchenhorizont (Pixel)</source>
        <translation>Particle horizon (pixels)</translation>
    </message>
    <message>
        <source>Ereignishorizont</source>
        <translation>Event horizon</translation>
    </message>
    <message>
        <source>Teilchenhorizont</source>
        <translation>Particle horizon</translation>
    </message>
    <message>
        <source>frühere Läufe</source>
        <translation>Earlier runs</translation>
    </message>
    <message>
        <source>Maßstab:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>100 px Entfernung → %1 px</source>
        <translation>100 px of distance → %1 px</translation>
    </message>
    <message>
        <source>100 Zeiteinheiten → %1 px</source>
        <translation>100 units of time → %1 px</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>statisch</source>
        <translation>static</translation>
    </message>
    <message>
        <source>Materie + Λ</source>
        <translation>Matter + Λ</translation>
    </message>
    <message>
        <source>de Sitter</source>
        <translation>de Sitter</translation>
    </message>
    <message>
        <source>Strahlung</source>
        <translation>Radiation</translation>
    </message>
    <message>
        <source>Materie</source>
        <translation>Matter</translation>
    </message>
    <message>
        <source>Universum: nur Materie</source>
        <translation>Universe: matter only</translation>
    </message>
    <message>
        <source>Universum: Materie + dunkle Energie</source>
        <translation>Universe: matter + dark energy</translation>
    </message>
    <message>
        <source>Universum: nur dunkle Energie (de Sitter)</source>
        <translation>Universe: dark energy only (de Sitter)</translation>
    </message>
    <message>
        <source>Universum: nur Strahlung</source>
        <translation>Universe: radiation only</translation>
    </message>
    <message>
        <source>Entfernung der Galaxie: %1 px</source>
        <translation>Galaxy's distance: %1 px</translation>
    </message>
    <message>
        <source>Modell: Galaxie + Photon</source>
        <translation>Model: galaxy + photon</translation>
    </message>
    <message>
        <source>Modell: Galaxienkette</source>
        <translation>Model: galaxy chain</translation>
    </message>
    <message>
        <source>Die Adresse der Webausgabe muss mit https:// oder http:// beginnen.</source>
        <translation>The address of the web edition must begin with https:// or http://.</translation>
    </message>
    <message>
        <source>Die Adresse der Webausgabe darf keine Leerzeichen oder Steuerzeichen enthalten.</source>
        <translation>The address of the web edition must not contain spaces or control characters.</translation>
    </message>
    <message>
        <source>Die Adresse der Webausgabe ist zu lang für einen QR-Code.</source>
        <translation>The address of the web edition is too long for a QR code.</translation>
    </message>
    <message>
        <source>Mit der Kamera eines Tablets oder Handys scannen oder den Link öffnen: Orbivast öffnet sich dort genau so eingerichtet.</source>
        <translation>Scan with the camera of a tablet or phone, or open the link: Orbivast opens there set up exactly like this.</translation>
    </message>
    <message>
        <source>Trage die Adresse ein, unter der eure Schule die Webausgabe von Orbivast anbietet; dann steht hier ihr Link mit QR-Code.</source>
        <translation>Enter the address where your school offers the web edition of Orbivast; its link and QR code then appear here.</translation>
    </message>
    <message>
        <source>Diese Seite ist als Datei geöffnet, und ein Link auf sie öffnet sich nur auf diesem Gerät. Zum Teilen muss sie von einer Webadresse kommen, etwa vom Webspace der Schule.</source>
        <translation>This page is open as a file, and a link to it opens only on this device. To share it, it must come from a web address, such as the school's web space.</translation>
    </message>
    <message>
        <source>Die Befehlszeile ist kopiert: {line}</source>
        <translation>The command line is copied: {line}</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Orbivast – Lehrprogramm</source>
        <translation>Orbivast – teaching program</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Universum:</source>
        <translation>Universe:</translation>
    </message>
    <message>
        <source>Zeigt neben dem Streifen die Messwerte, das Diagramm und was in wichtigen Momenten geschieht.</source>
        <translation>Shows the readouts, the diagram and what happens at key moments beside the strip.</translation>
    </message>
    <message>
        <source>Hält den Lauf an, wenn der Hubble-Radius das Photon überholt, wenn es ankommt und wenn sich seine Entfernung verdoppelt hat; „Weiter“ setzt ihn fort.</source>
        <translation>Pauses the run when the Hubble radius overtakes the photon, when it arrives and when its distance has doubled; “Continue” resumes it.</translation>
    </message>
    <message>
        <source>Trägt im Raum-Zeit-Diagramm die Entfernung so ab, wie sie beim Start gemessen worden wäre: Eine Galaxie behält ihre mitbewegte Entfernung, während der Raum sich dehnt.</source>
        <translation>Plots distance in the space-time diagram as it would have been measured at the start: a galaxy keeps its comoving distance while space stretches.</translation>
    </message>
    <message>
        <source>Trägt im Raum-Zeit-Diagramm die konforme Zeit nach oben ab, die Zeit, in der Licht in jeder Einheit dieselbe mitbewegte Strecke zurücklegt: Sein Weg wird eine Gerade unter 45 Grad.</source>
        <translation>Plots conformal time upwards in the space-time diagram, the time in which light covers the same comoving distance in every unit: its path becomes a straight line at 45 degrees.</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Laufs als Tabelle (CSV) für eine Tabellenkalkulation.</source>
        <translation>Saves the run's readouts as a table (CSV) for a spreadsheet.</translation>
    </message>
    <message>
        <source>Speichert den Streifen und das Diagramm als Bild (PNG).</source>
        <translation>Saves the strip and the diagram as a picture (PNG).</translation>
    </message>
    <message>
        <source>Lässt die angehaltene Animation bis zur nächsten ganzen Zeiteinheit weiterlaufen; mit der Umschalttaste um ein einzelnes Bild.</source>
        <translation>Runs the paused animation on to the next whole time unit; with Shift, by a single frame.</translation>
    </message>
    <message>
        <source>Führt die angehaltene Animation zur vorigen ganzen Zeiteinheit zurück; mit der Umschalttaste um ein einzelnes Bild.</source>
        <translation>Takes the paused animation back to the previous whole time unit; with Shift, by a single frame.</translation>
    </message>
    <message>
        <source>Orbivast</source>
        <translation>Orbivast</translation>
    </message>
    <message>
        <source>          v = c  (Hubble-Radius)</source>
        <translation>          v = c  (Hubble radius)</translation>
    </message>
    <message>
        <source>v &gt; c</source>
        <translation>v &gt; c</translation>
    </message>
    <message>
        <source>v &lt; c</source>
        <translation>v &lt; c</translation>
    </message>
    <message>
        <source>Raumstreifen</source>
        <translation>Strip of space</translation>
    </message>
    <message>
        <source>Standort der Galaxie</source>
        <translation>Position of the galaxy</translation>
    </message>
    <message>
        <source>v &lt; c (subluminar)</source>
        <translation>v &lt; c (subluminal)</translation>
    </message>
    <message>
        <source>Die Galaxie startet innerhalb des Hubble-Radius.</source>
        <translation>The galaxy starts inside the Hubble radius.</translation>
    </message>
    <message>
        <source>v &lt; c  ( subluminar )</source>
        <translation>v &lt; c  ( subluminal )</translation>
    </message>
    <message>
        <source>v &gt; c (superluminar)</source>
        <translation>v &gt; c (superluminal)</translation>
    </message>
    <message>
        <source>Die Galaxie startet jenseits des Hubble-Radius.</source>
        <translation>The galaxy starts beyond the Hubble radius.</translation>
    </message>
    <message>
        <source>v &gt; c  ( superluminar )</source>
        <translation>v &gt; c  ( superluminal )</translation>
    </message>
    <message>
        <source>Lichtausbreitung im statischen Universum</source>
        <translation>Light travelling in a static universe</translation>
    </message>
    <message>
        <source>Zum Vergleich: der Raum dehnt sich nicht aus.</source>
        <translation>For comparison: space does not expand.</translation>
    </message>
    <message>
        <source>Lichtkegel</source>
        <translation>Light cone</translation>
    </message>
    <message>
        <source>Öffnet das Lichtkegel-Diagramm.</source>
        <translation>Opens the light-cone diagram.</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Simulationsgeschwindigkeit</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Galaxienkette</source>
        <translation>Galaxy chain</translation>
    </message>
    <message>
        <source>Modell: eine Kette von 100 Galaxien zeigt das Hubble-Gesetz.</source>
        <translation>Model: a chain of 100 galaxies shows Hubble&apos;s law.</translation>
    </message>
    <message>
        <source>Galaxie + Photon</source>
        <translation>Galaxy + photon</translation>
    </message>
    <message>
        <source>Modell: eine Galaxie sendet ein Photon zum Beobachter.</source>
        <translation>Model: a galaxy sends a photon towards the observer.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startet die Animation des gewählten Modells von vorn.</source>
        <translation>Starts the animation of the chosen model from the beginning.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Setzt die angehaltene Animation fort.</source>
        <translation>Continues the paused animation.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält die laufende Animation an.</source>
        <translation>Pauses the running animation.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zeigt die Anfangsszene des gewählten Modells.</source>
        <translation>Shows the starting scene of the chosen model.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Öffnet die Informationsseite und beendet die laufende Animation.</source>
        <translation>Opens the information page and ends the running animation.</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>Schrittweite der Modellzeit pro Bild, von 1 bis 200.</source>
        <translation>Step of model time per frame, from 1 to 200.</translation>
    </message>
    <message>
        <source>Lichtkegel-Diagramm</source>
        <translation>Light-cone diagram</translation>
    </message>
    <message>
        <source>Weg des Photons: Entfernung nach rechts, Zeit nach oben.</source>
        <translation>The photon&apos;s path: distance to the right, time upwards.</translation>
    </message>
    <message>
        <source>Lichtkegel schließen</source>
        <translation>Close the light cone</translation>
    </message>
    <message>
        <source>Schließt das Lichtkegel-Diagramm.</source>
        <translation>Closes the light-cone diagram.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Informationsseite</source>
        <translation>Information page</translation>
    </message>
    <message>
        <source>Erklärung der Galaxienkette und der Bewegung von Photonen im überlichtschnell expandierenden Raum.</source>
        <translation>Explains the galaxy chain and how photons move in space that expands faster than light.</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Schließt die Informationsseite und zeigt die Anfangsszene.</source>
        <translation>Closes the information page and shows the starting scene.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Tastenübersicht</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Zoom: alles so groß, wie das Fenster erlaubt</source>
        <translation>Zoom: everything as large as the window allows</translation>
    </message>
    <message>
        <source>diese Tastenübersicht</source>
        <translation>this list of keys</translation>
    </message>
    <message>
        <source>Beamer</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Zeichnet den Streifen für den Projektor: dunklere, breitere Linien und größere Galaxien.</source>
        <translation>Draws the strip for a projector: darker, wider lines and larger galaxies.</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Messinstrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Bei wichtigen Momenten anhalten</source>
        <translation>Pause at key moments</translation>
    </message>
    <message>
        <source>mitbewegte Entfernung zeigen</source>
        <translation>show comoving distance</translation>
    </message>
    <message>
        <source>konforme Zeit zeigen</source>
        <translation>show conformal time</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>◀ Moment</source>
        <translation>◀ Moment</translation>
    </message>
    <message>
        <source>Voriger wichtiger Moment</source>
        <translation>Previous key moment</translation>
    </message>
    <message>
        <source>Führt den Lauf zurück zum letzten wichtigen Moment, an dem er vorbeikam, und hält ihn dort an.</source>
        <translation>Takes the run back to the last key moment it passed and pauses it there.</translation>
    </message>
    <message>
        <source>Moment ▶</source>
        <translation>Moment ▶</translation>
    </message>
    <message>
        <source>Nächster wichtiger Moment</source>
        <translation>Next key moment</translation>
    </message>
    <message>
        <source>Führt den Lauf weiter bis zum nächsten wichtigen Moment und hält ihn dort an; gibt es keinen mehr, bis zu seinem Ende.</source>
        <translation>Takes the run on to its next key moment and pauses it there; if there is none, to its end.</translation>
    </message>
    <message>
        <source>Modellzeit des Laufs</source>
        <translation>Model time of the run</translation>
    </message>
    <message>
        <source>Führt den Lauf zu jeder Modellzeit, vor und zurück; der Lauf hält dabei an.</source>
        <translation>Takes the run to any model time, forwards and back; the run pauses meanwhile.</translation>
    </message>
    <message>
        <source>Messreihe speichern…</source>
        <translation>Save measurements…</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Raum-Zeit-Diagramm</source>
        <translation>Space-time diagram</translation>
    </message>
    <message>
        <source>Hubble-Diagramm</source>
        <translation>Hubble diagram</translation>
    </message>
    <message>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Messreihe speichern</source>
        <translation>Save measurements</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Nur Materie (wie bisher)</source>
        <translation>Matter only (as before)</translation>
    </message>
    <message>
        <source>Materie + dunkle Energie</source>
        <translation>Matter + dark energy</translation>
    </message>
    <message>
        <source>Nur dunkle Energie (de Sitter)</source>
        <translation>Dark energy only (de Sitter)</translation>
    </message>
    <message>
        <source>Nur Strahlung</source>
        <translation>Radiation only</translation>
    </message>
    <message>
        <source>Universum</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Wählt, woraus das Universum besteht und wie es sich deshalb ausdehnt. Jedes beginnt mit demselben Hubble-Radius.</source>
        <translation>Chooses what the universe is made of and so how it expands. Each starts with the same Hubble radius.</translation>
    </message>
    <message>
        <source>Anteil der dunklen Energie</source>
        <translation>Dark energy fraction</translation>
    </message>
    <message>
        <source>Anteil ΩΛ der dunklen Energie in einem flachen Universum; der Rest ist Materie.</source>
        <translation>Fraction ΩΛ of dark energy in a flat universe; the rest is matter.</translation>
    </message>
    <message>
        <source>Informationsseite: dunkle Energie</source>
        <translation>Information page: dark energy</translation>
    </message>
    <message>
        <source>Erklärung der dunklen Energie, des Ereignishorizonts und des Teilchenhorizonts.</source>
        <translation>Explains dark energy, the event horizon and the particle horizon.</translation>
    </message>
    <message>
        <source>Mehr: dunkle Energie</source>
        <translation>More: dark energy</translation>
    </message>
    <message>
        <source>Zeigt die zweite Seite: dunkle Energie und Horizonte.</source>
        <translation>Shows the second page: dark energy and horizons.</translation>
    </message>
    <message>
        <source>Seite 1: Galaxien</source>
        <translation>Page 1: galaxies</translation>
    </message>
    <message>
        <source>Zeigt wieder die erste Seite: Galaxienkette und Photon.</source>
        <translation>Shows the first page again: galaxy chain and photon.</translation>
    </message>
    <message>
        <source>Teilen</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Zeigt einen Link und seinen QR-Code, die Orbivast auf anderen Geräten genau so eingerichtet öffnen.</source>
        <translation>Shows a link and its QR code that open Orbivast set up exactly like this on other devices.</translation>
    </message>
    <message>
        <source>Einstellung teilen</source>
        <translation>Share the set-up</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Adresse der Webausgabe:</source>
        <translation>Address of the web edition:</translation>
    </message>
    <message>
        <source>Adresse der Webausgabe</source>
        <translation>Address of the web edition</translation>
    </message>
    <message>
        <source>Wo eure Schule die Webausgabe von Orbivast anbietet, zum Beispiel https://schule.example/orbivast/; Orbivast merkt sie sich.</source>
        <translation>Where your school offers the web edition of Orbivast, for example https://school.example/orbivast/; Orbivast remembers it.</translation>
    </message>
    <message>
        <source>Befehlszeile kopieren</source>
        <translation>Copy command line</translation>
    </message>
    <message>
        <source>Kopiert den Aufruf, der dieses Programm genau so eingerichtet startet.</source>
        <translation>Copies the command that starts this program set up exactly like this.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
