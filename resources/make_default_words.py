#!/usr/bin/env python3
"""Generate resources/defaultwords.txt, Tumblewick's built-in default word list.

Output: 29,394 lower-case ASCII words of 4 to 8 characters (2,521 of 4,
4,509 of 5, 6,634 of 6, 8,041 of 7 and 7,689 of 8), sorted by byte value,
one per row, rows separated by a single CR byte (no trailing separator),
219,625 bytes in all.  161 words appear twice in adjacent rows: a proper
name and an ordinary word that fold to the same lower-case form
("Bill"/"bill", "China"/"china").  The list begins "aaas", "aarhus",
"aaron", "ababa", "aback", ends "zorn", "zounds", "zucchini", "zurich",
"zygote", and holds the five punctuated rows "at&t", "it&t", "ph.d",
"u.s.a", "usc&gs" and the names "africa" and "alabama"; these rows are
fixed by hand (FIXED_ROWS).

Sources: the Debian word-list packages built from SCOWL (Spell Checker
Oriented Word Lists) by Kevin Atkinson, under a permissive MIT-like licence
(see /usr/share/doc/wamerican/copyright):
  level 1  wamerican-small, wbritish-small  (/usr/share/dict/*-english-small)
  level 2  wamerican, wbritish              (/usr/share/dict/*-english)
  level 3  wamerican-large, wbritish-large  (/usr/share/dict/*-english-large)
SCOWL sorts its words by how common they are: the smaller list holds the
commoner words.  A word's level is the smallest list that holds it in
either spelling; words that only one of the two spellings has ("color",
"colour") come after words both share at the same level.

The words a player should meet are everyday ones, so the selection is:
  1. ordinary words only: lower-case entries of plain ASCII letters;
     names, places and brands (entries SCOWL writes with a capital) stay
     out, except for the fixed rows and the names of the doubled rows;
  2. no Roman numerals ("viii", "xciv");
  3. no abbreviations: words without a vowel ("bldg", "tbsp") and the
     clipped forms in ABBREVIATIONS ("abbr", "acct", "govt");
  4. nothing from resources/blocklist_en.txt (slurs, profanity, insults,
     crude words);
  5. no rare words: the words in RARE, read by hand and found obscure,
     archaic, technical or odd ("aphelia", "muggier", "cabbed");
     comparatives and superlatives of adjectives that take "more" and
     "most" ("absurder", "securest"); comparatives and superlatives that
     only the regular or large lists have ("comfier");
  6. from the large lists, only the words in FAMILIAR (read by hand);
  7. per length, words of level 1, then level 2, then level 3; within a
     level, base words before their inflected forms; ties are broken by a
     SHA-256 ordering of the word, which spreads the pick evenly over the
     alphabet instead of favouring early letters.
Steps 3 to 5 also remove the regular inflections ("-s", "-ed", "-ing") of
the words they remove.
The 161 doubled rows are ordinary level-1 words whose capitalised form is a
name the lists know ("Bill", "Rose"), taken shortest first, as four-letter
words are the scarcest, then by the name's level, then in SHA-256 order.

Everything is deterministic: the same packages give the same file.  The
script prints how many words each filter removed.

Usage:  python3 resources/make_default_words.py [--output FILE]
(run from anywhere; without --output it rewrites resources/defaultwords.txt)
"""

import argparse
import collections
import hashlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DICT_DIR = "/usr/share/dict"
# (level, file, package)
SOURCES = [
    (1, "american-english-small", "wamerican-small"),
    (1, "british-english-small", "wbritish-small"),
    (2, "american-english", "wamerican"),
    (2, "british-english", "wbritish"),
    (3, "american-english-large", "wamerican-large"),
    (3, "british-english-large", "wbritish-large"),
]
PACKAGES = [p for _, _, p in SOURCES]

OUT_PATH = os.path.join(HERE, "defaultwords.txt")
BLOCKLIST_PATH = os.path.join(HERE, "blocklist_en.txt")

MIN_LEN, MAX_LEN = 4, 8
LENGTH_QUOTA = {4: 2521, 5: 4509, 6: 6634, 7: 8041, 8: 7689}
TOTAL_ROWS = sum(LENGTH_QUOTA.values())  # 29,394
DUPLICATE_ROWS = 161
FILE_SIZE = 219625

FIRST_ROWS = ["aaas", "aarhus", "aaron", "ababa", "aback"]
LAST_ROWS = ["zorn", "zounds", "zucchini", "zurich", "zygote"]
PUNCTUATED_ROWS = ["at&t", "it&t", "ph.d", "u.s.a", "usc&gs"]
NAMED_ROWS = ["africa", "alabama"]
FIXED_ROWS = FIRST_ROWS + LAST_ROWS + PUNCTUATED_ROWS + NAMED_ROWS

VOWELS = set("aeiouy")
ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")


def words_of(text):
    return set(text.split())


# Clipped forms and abbreviations that SCOWL writes in lower case.
ABBREVIATIONS = words_of("""
abbr abbrev acct advt approx assn assoc asst atty avdp bldg blvd bogon chem cols comm conj cont
contd copyleft corp cruft crufts crufty datatype dded dding delint dept diff excl exec flamage
foobar ftpers ftping ftps gonks govt greps groks illus inced incs interj ioctl iterator lexer
lexers liveware mailbomb masc misc mkay modulo munged mungs nagware natl newline nonempty nonzero
notwork nybble pairwise payware piing pres pron pwned pwning pwns ques quine recd regexp regexps
reorg reorged reorging reorgs resp secy segfault serer sises snarf stdio subj sysadmin sysop sysops
tarball tbsp telnet treas ttys vars videotex vols warez wkly xref xrefs xterm
""") | {w.lower() for w in ("SPEC",)}  # written in capitals, compared in lower case

# Words of the small and regular lists that a player would hardly know:
# obscure, archaic, dialect, technical or odd forms.  Read by hand.
RARE = words_of("""
abaft abased abases abductee abeam abetter abettor abjure ablative abloom ablution abnegate abrade
abrogate abrupter abscissa absinth acanthi acanthus accursed accurst acerbity achier acmes aconite
acrostic actinium addles adduce adieux adjudge adjure adjustor adjutant adman admen adulate adzes
aeration aeries aerofoil aery aesthete afforest affray agar ageings aggrieve agings agism agleam
aglitter ague albacore albs albumen albumin aline alkaloid alleluia alluvia alluvial alluvium
altruist alts alums amaranth amatory amirs ammeter amoebic amorally amortise amperage ampler
amplest ampoule ampul ampule ampuls anapest anatomic andante andiron androgen aneurism angstrom
animist anion anions annular anodyne anons anted antedate anther anticked antimony antis anuses
apace aphasia aphasic aphelia apogee apologia apostasy apostate appeaser apprise apprize apses
apter aptest aquae aquanaut aquas aquavit aquiline arboreal arboreta arbutus archaism archest
archness ares argosy argot argots aright armourer armsful arrant arrogate artiste aseptic ashed
ashier aslant asperity asphyxia aspirate assize atavism atelier atomiser atria attar attender
audibles aught aughts auguster auks aureola aureole auricle auspice austerer aver avers aviatrix
aweigh awfuller axon axons azimuth baaed baaing baas babier babiest babushka bacilli backbit badder
baddest badinage baleful balmier balmiest baluster bandier bandiest baneful banes banjoist banns
barbacoa barberry barbing barer barest barfs barney baronial barrener baser basest bassi bassinet
basso bast bate bates bathos bating batsmen bawdier bawdiest bawdily bayberry beadier beadiest
beatific beatify beaux becks bedevil bedstead beechnut beefier beefiest begat behoove behove
belayed belays benefice benumb berg bergs beriberi berm berms besieger besmirch besom besoms
bespeak bespoken bestiary bestir bestowal bestrid bestride bestrode betake betaken bethink betide
betoken betook betroth betwixt bevies bewail bewared bibulous bicuspid biers biff biffed biffs
bight bights bilk bilked bilks binnacle birdied biretta birther bisector bitterer bittern blammo
blanker blankest blat blats blazon blearier blench blent bletch blintze blither blithest blivet
bloused blousing blowsier blowsy blowzier blowzy bluenose bluffer bluffest boatman boatmen bobolink
bobwhite bodkin boga bogeyed bogie bogied bogies bogosity bogy bola bolas bole boles boll bolls
bondsman bondsmen boneyer boneyest bong bonged bongs bonier boniest bootless bordello bosh bosuns
bounden bounder bowman bowmen bowsprit boxen bract bracts brads brainier brakeman brakemen brasher
brashest brassier brawnier breviary brickbat briers brimfull brindled brinier briniest briquet
brittler brogan bronchi bronchus brothel browner brownest bruin bruins brunched brusker bruskest
bruskly brusquer bubblier buckler buckram bucksaw buggier buggiest bulgy bumbler bummest buncombe
bunged bunghole bungs bunts burdock burg burgher burgs burkha burlier burliest burnoose burnous
burs bursitis busby bushman bushmen buss byelaw byplay cabbed caddish cadenza cadged cadger cadges
caducei caesium caesura caesurae cagier cagiest caginess cahoot caisson cajolery calabash calamine
calcine calcite caldron calif califs caliph calliper callower caloric calumny calyces calyx camber
cambia cambium cambric camomile canonise canted canticle cants capons captious caracul carapace
carboy carfare caroler caroller carom carousal carpel carpi carpus carrel carryall caryatid casein
casework cassia cassock casuist catalpa catalyse catarrh catboat cattail catted cattily catting
caudal cavil cavils cedilla celesta cenotaph censer centime cephalic cerebra cerebrum cervices
cesarian cession cetacean chalkier chambray chammy chamoix chancel chancery chancy chandler chanter
chantey chanty chaplet charily chaster chastest chasuble chemise chenille cherubic chervil chessman
chessmen chewer chewier chewiest chicer chicest chichi chicle chiefer chiefest chignon chillest
chimaera chirrup chiseler chit chitin chitlins chits chocks choicer choicest choleric chowing
chumming churl churls chutzpa chyron cicadae cicatrix cinchona cincture cinnabar circlet citrous
civies clammier clamming clangor clangour classing clayey clerked cleverer clew clewed clews
clinker clomps clop clops cloture cloy cloyed cloys coachman coachmen coaled cocci coccis coccus
coccyges cochlea cochleae cockade codded codices codicil coequal cogitate cognate cognomen coifed
coifs coital coitus colleen colliery colloid colloquy cols comelier comer comers comity compos
conchs conciser conduce confuser confute congaed conic conics conjoin conjoint conjuror conking
conks conniver consed conses continua contuse convoke coots copeck coppice copra copula copulae
cordite corm corms corolla coronae corpora corseted cortical cortices cote cotes cotter coveys
cowbird cowpoke cowslip coxcomb coxswain coyer coyest cozen cozens crabbier crackup craggier crape
crapes crasser crassest cravenly craw craws cray crays creel creels creosote crewman crewmen cricks
cropper crosier crotchet croupy crozier cruddier crueller cruller crumbier crumby cuckold cuing
culotte cumquat curacy curer curie curlycue curs curter curtest cuspid cutesier cybersex cynosure
cyphered cytology dactyl dactylic dado dadoes dados dafter dairyman dairymen damnable damnably
dandier dandiest dandled dandles danker dankest dapperer darneder dauber dauphin davit davits
dazing deader deadest deafer deafest debar debark deceases decedent deckle declaim definer defrayal
defter deftest deice demagogy demesne demijohn demoniac denature dendrite denier dentin dentine
depute deputise derogate descant descry despoil destruct detentes devilry deviltry devouter
dewberry dewier dhoti dhotis diabolic dialyses dibble dicker dickey dickie dicky dicta diereses
dieresis dietetic diffed diffs digraph dilatory dilly dingier dingiest dings dinker dint diocesan
dipole directer direr direst dirk dirks dirtball disabuse disinter dispirit disport disproof
distaff distrait disunite dittoes djinni dodder doffs doggoner dogie dogtrot dolling dolmen
dolorous donning dopier dopiest dormer doubloon doughty dourer dourest dowdier dowdiest downier
downiest doxology doyens drabber drabbest drachma drachmae drachmai draftier drams dray drays
drearier driblet droller drollery drollest drolly dropsy drouth drover drub drubs drudged dryest
dubiety ducal duckbill dudgeon duelist duellist dungaree dunned dunner dunnest dunning duns duodena
duodenal duodenum duskier duskiest duteous dutiable dyadic dyer dyers dyestuff eagerer eagerest
ecliptic educable eiders elegiac elide elided elides elision ells emend emends emos empanel enamour
endue endued endues endwise entente enure enured enures epochal equable equably erectile ergs
erotica erratum espying esthete etcher euphony eutectic eventide evilly ewer ewers exampled
excision excreta execrate exegeses exegesis exigent exiguous exorcize expiate extremer facetted
fain fainer fainest fairings fakirs faradize fathead fattier fattiest faultier febrile feedbag
feller fellest femoral ferrule fervency fervidly festal fetlock fettle fiats fibroid fibula fibulae
fiches fickler ficklest fiefs fierier fieriest fifes filbert fillip filmier filmiest filtrate
finagler finis finked finks finny fiord fiords firths fishwife fixative flack flacks flagella
flambes flamer flasher flashest flashgun flatboat flatcar flatiron fleecier fleeter fleetest
fleshier fliest flippest flippy florin flukey fluky flyleaf flysheet flyspeck fodders folksier
foolery foolscap footmen forenoon foresail forsooth fowling frag fragiler frailer frailest freebee
freedman freedmen freeman freemen freshet friable frier friers frillier frippery frizzle frowsier
frowsy frowzier frowzy fructify fulsome fums funereal fungous funking funner funnest furbelow
furbish furze fusible fustian fusty fuzing gabbles gabled gadded gadding gads gaffing gaffs
gainsaid gainsay galena gallium galosh galvanic gamecock gamest gamier gamin gamine gamins gantlet
garaging garote garotte garrote gasohol gaudier gaudiest gaunter gauntest gavotte gawkier gawkiest
gawkily gayer gayest gayness geckoes geegaw geld gelid gendarme genitive gens gentian geocache
geometer germinal gestate gewgaw gibbet giggler gillion gimcrack girds girt girted girts gismo
gismos glazier glibber glibbest globed glop glottis glueing gluier glummer glummest glycerol
glycogen gneiss godhood godlier godliest gofers goggled goldener gonk goodlier gooier gooiest
gorier goriest gorp gouger gouty grackle graffito grafter grandee grapnel graved grep gribble
grimier grimiest grippe grislier grok grosbeak grouts groveler grubbier grue grues guaranty
guesting guilder guileful gummier gummiest gunnery gustier gustiest guying hackish hafnium hafts
hakes halberd haler halest halogen halyard handcar hanks hansom harelip hasheesh hasps hawed hawing
haws hawser haycock haymow hearer hearken heedful hefts helical helices hellion helot helots
helpmeet hempen hepatic hepper hereof hereto hereupon heros hertzes hewer hewers hiccough hied
hieing hies highborn highboy hillier hilliest hillock hindmost hing hings hipper hippest hireling
hoaxer hobnail hockshop hods hogshead hollower homburg homelier hominy honester honied hootch
horology hosteler hostelry hostler hotcake hotlink houmous houmus howdah huffier huffiest huger
hugest humeri hussar hutzpa hutzpah hydrae hying hymning hypnoses hypos iamb iambs ibices ibid
iciness ickier idolater idyl idylls idyls iffier igneous ignobly ilks illumine imbeds imbued imbues
immanent immolate immure impanel impetigo impiety impious impurely inapt inchoate incing inclosed
incrust incubi incubus indue indued indues inflect ingrate ingress inhere inimical initio inkier
inkiest inmost inshore intagli intaglio intenser internee inures inveigh ioniser ionizer ironical
jabot jabots jaggeder jaggies jalousie japan japans jape japed japes japing jehad jehads jejune
jeremiad jerkier jerkiest jerkin jibbed jibbing jinni jinnis jinns jitney jiujitsu jobbed jobber
jocose jocosely jocosity jocund jocundly joggle john johns jollity jonquil joshed joshes jounce
joyrode jujutsu junco juncos juster justest kabob kabobs kaolin kapok karakul katydid kebob kebobs
kenned kenning kens kielbasy killdeer kinglier kinkier kinkiest kludge kluge kluged kluges knavery
knavish kneader knelled knells knottier koan koans kookie kopeck kopek kopeks kroner kronor labial
labium laburnum lacier laciest lacrimal lacunae lacunas lallygag lamasery lambast lambent lambkin
lamers lammed lamming lamprey lams lanker lankier lankiest lanolin lapidary larboard lase lases
lasing lavisher laxer laxest layette lazied leafier leafiest leas lecher lechery lecithin leerier
leeriest lees lefter leftest legate legatee legation legatos legman legmen lemmas leonine leprous
leveler lewder lewdest libeler libeller libretti lichee lidded lief liefer lieges lignite liker
likest limier limn limned limns limper limpest limy linage lineal lineally lingual linnet lionise
liras lisle lissom lissome lither lithest littoral llano llanos loadstar locavore loci lockjaw
locoweed locution loge loges logoff logotype lolcat lollygag lordlier lorn louses lowlier lowliest
loxes loyaler loyalest loyaller lubber lumbago lumpish lustier lustiest lyceum macadam macerate
macron madrasa madrasah madrassa maestri magnesia magneto mahatma maidenly mainmast malarial
mandrill manful manged mangier mangiest manikin manlier manliest mannikin manorial mansard mantes
mantissa mantled mantoes manumit marabou marquess marquise marshier masque mastoid matins mattock
matzot matzoth maunder mavin mavins maxilla maxillae maxing mazourka meagrely measlier medulla
medullae melange menage menfolk menhaden mercuric methadon mewl mewled mewls miasmata mickey micra
middy midmost midwifed miking milch miler milers milieux milksop millage millrace mils mimetic
minatory minicam minim minima minims minster minuend minuted miscall misdeal misdid misdo misdone
mistime mizzen modulus moiety moires moldier moldiest molls monaural monicker mordant morpheme
mortice moseys mossier mossiest motile motility moulder mouldier mousier mousiest muezzin mufti
muftis muggier muggiest mukluk muleteer mulish mullion mummer mummery mung murkier murkiest murks
musicale mussy mustier mustiest muter mutest mynah mynahs mynas nabob nabobs naiad naiads naiver
naivest naphtha nark narked narks nasalise nasalize nattier nattiest nautili naves nebular needful
nematode nemeses neonate netter neuritis newel newels newsier newsiest nickle nicknack nigher
nighest nighty nimbi ninepin nippier nippiest nitrated nodal noddy nodular noisome noncom nonesuch
nonplus nonrigid nonskid nonuser nonwhite noonday nosegay nostrum notarise novae novelle nowise
nucleic nuder nudest nullity numbest nuncio nutmeat oakum oaten obduracy obeisant oblate oblation
obloquy obscener obscurer obsequy obtrude obverse obviate occlude octette oculist oilskin oinked
oleo oneness opaqued openwork opined oracular orated orates ordure orgasmic ormolu ornerier orotund
osier osiers otiose outgo oviduct ovoids ovules oxidiser oxymora paginate pailsful palatal palaver
palazzi paleface palliate paltrier panier pannier papaws papilla papillae paps partaker parterre
parvenu paschal pashas passel pastern patellae patinae patine pawl pawls peafowl peccary pedagog
pekoe pelagic pellagra pellucid pendent penlite pennon penology penury peonage pepsin percale
perfidy perforce perigee periwig permute personae perter pertest pessimal pestled petard petiole
pettifog pewees phage phages phalli phallic phallus phantasm phial phials philter philtre phisher
phloem phonemic phoneys photoed phyla piazze pica picayune pickerel pieing pigmy piker pikers
pilaff pilaster pilau pilaus pilaw pilaws pilchard pimplier pinioned pinker pinkest pinnate pipit
pipits pipped pipping pithier pithiest placer placket plaint plangent platen platypi playgoer
plebeian plectra pleurisy pliancy plonks plowman plowmen plusher plushest pock poesy poetess pokeys
pokier pokiest polecat polestar politic polliwog pollywog polonium pols poltroon pompon pone pones
poniard popinjay poppas porphyry portage portlier posher poss postlude potful pothook potsherd
pottage poxes prate prated prates prawning preciser prelate preppie preterit prigs prioress prithee
privater privier priviest probity proforma prolix properer propound prosody prosy protean protozoa
provost prudery prurient pshaw pshaws ptomaine publican punker punkest pupae pupal pupping purblind
purled purls purpler purplest purulent purvey pussier pussiest pyorrhea pyxes quahaug quahog
quainter quanta quarto quietude quietus quines quire quires quirked quoit quoits quondam rabbles
raceme racily raggeder ragout raillery raiment rajahs rajas ramify ranched rapine rasher rashest
ravened rawboned rawer rawest realer realest rearmost rearms recenter recopy recreant redcap
redound reeves referent reffed refile refract regicide rehi rennet reproof requital requite
resinous respelt respire restudy retaken retrod reveille reviler revivify rhea rheas rheostat rheum
rhizome rhodium rhombi rhomboid rick ricked ricks rifer rifest riffle righter rightest rill rills
rimed rimes rippers riven roadbed roans robuster roebuck roentgen roguery roils roister rollick
rood roods roomer roseate rostra rottener rouged routeing roved roves rowdyism rowel rowels rubdown
rubicund rubier rubiest ruddier ruddiest ruggeder rummer rummest runnel rusks sachem sackful
sacristy safaried sager sagest sago saguaro sahib sahibs saith saki salaam sallied sallower salter
saltest salver samizdat sancta sandhog sanguine sapience sapient sarape satanism satiety sating
satrap savorier scabrous scad scads scag scags scalene scalier scaliest scansion scanter scantest
scantier scanties scapulae scarify scherzi scherzo schizoid schlepp schleps schlock schmalz
schmalzy schrod schtick schuss schwas screwier scrip scrips scrod scrods scrofula scrota scuds
scullery scullion scupper scurf scurfy secs selvage selvedge septa septette sequitur seraglio
seraphic seraphim sere serest serfdom serous serried sewerage sexpot sextette shad shads shaikh
shammed sharked sharping shat shebang sheerer sheerest sheikdom sherd shinny shirr shirrs shlemiel
shlep shlepp shleps shlock shlocky shrift shrive shriven shrove shtik shtiks sibilant sibyl sibyls
sidereal signally silenter silvan sims sincerer sinecure sissier sissiest situ skydove skyjack
slaver sleeks sleeted slier sliest sloes sloven slue slued slues sluing slumdog slyer slyest smirch
smoothes smoothy smuggest snaffle snailed snarfs snider snidest snifter snits snowshed snugging
snugs soberer soberest solaria solecism solemner sols sombrely sooth sophism sophist sottish sough
soughs souping souse souses sousing spake sparer sparest spates specie spieled spinet spiraea
spirea spited splats splodge spoor spoors spored sprier spriest sprucest spryer spryest spumed
spumes spumone spumoni squabs squinter stabler stablest staccati staider staidest staidly stancher
starrier steads sterna stiles stillest stolider stonier stoniest straiten strop strophe strops
studlier stultify stupider styes styli stylise styptic subhead subjoin sublimer suborn subsoil
subspace subsume suffuse sugarier sulfide sullener sumach summitry sumps superber sups surcease
surfeit surplice swain swains swanker sward swards swashed swastika sweller swellest swisher
swishest swizzle swopped swops sybarite syllabic sylph sylphs sylvan symposia synch synchs tabbing
tableaux tabus tallyho tamable tamps tams tanager tangelo tankful tannery tannest taproom tared
tares tarrier tarriest tarter tartest tasking tats tatting tauter tautest tawnier tawniest teargas
teasel teazel teazle temblor tempera tenderer tenons tenpin tenser tensest terabit terser tersest
testate thalami thalamus thallium thees thereto thiamin thither thoraces thorium thraldom threnody
throe thrum thrums thruway thunks thymi tibiae tike tikes tillable tillage timelier tingeing
tinnier tinniest tinsmith tippler tiro tiros titmice tittle titular toady tocsin toddy toiler toke
toked tokes toking tonier tonsure tony topknot topmast topsail toques tors torsion totemic toxaemia
tracery tracheae traduce trammel transept transom travelog treadle trefoil tremolo trifler trisect
triter tritest trochee tromp tromps tron trons tropism troth troys truckle trued truther tubercle
tumbrel tumbril tumid tunny tuns turnkey tushes tussock twofer twofers tympana tympanum tyro tyroes
tzarina ubiquity ukelele ulnae ulnas ultras ululate umbel umbels umbilici umiak umiaks umped umping
unbar unbars unbends unbosom uncased unction undulant unfairer unfrock unguent ungulate unholier
unhorse unitary unkinder unlearnt unloose unmissed unmoral unpins unrulier unsaying unsnarl
untidier untwist unwarier unwonted upbraid upraise urethrae usurious uvulae vacuity vainer vainest
vanadium variate varlet vaster vastest veeps velds veldt venally venereal venial verdure verier
veriest versify versing vesicle vesper vetches viand viands vibrator viburnum vicing victual
villein vintner virago vireo virgule viscera viscid viscus vitiate vitreous vivace vivas vivify
vocalic vocative voile voltaic voluble volubly voracity votary vulgarer vulvae wabbit wacker wacks
wadi waggoner wagoner wainscot waldo waldos wale waled wales waling wannabee wanner wannest warder
wassail wastrel waterier waxwing weakfish weal weals webisode weer weest wefts welkin weltered
wended wends wens whacker whackier whacky wheal wheals wheaten whelked whereat whereof whereon
whimsey whipcord whits wickeder widgeon widowing wigeon wight wights wigwag wiled wiling wimples
winsomer wintrier wireds wirier wiriest wiseacre wistaria withal wolfram womanise womanish womanize
womble wonted woodener woodier woodiest woodman woodmen wooers woollier worsting worsts wrier
wriest wronger wrongest wroth wryer wryest yachted yack yardarm yawed yawing yawls yaws yeps
yeshiva yeshivah yeshivot yessing yest yock yodeler yodeller yogin yogins yttrium yucked yukked
yukking yuks yups zebu zebus zenned zens zeroth zodiacal zorch
""")

# Words of the large lists that a player knows.  Read by hand.
FAMILIAR = words_of("""
aggro agora antsy apnea aunty baddy baht baldy baler barmy barre beaut bendy bevvy bezel bhaji
biome bipod bitty blahs blini bloke blub bocce bock bodge bolo bolus boson bots boxy brie bros brut
burbs busk caber caff calla capo capos carer carny carob celeb chard chemo chook chub ciao coco
coder coho cole comp copay corgi cosh cred creme crit croft cubby cuke cukes cuppa cutie cyan dada
dahl dang deary deco defog demob dhow dibs dicer dinar dippy dishy ditsy ditzy doge doggo dolce
doozy dosh doss dozer dozy drat dreg ducky dutch eared egad egads expat faddy fader faff fatwa faux
fave faves fella femme filer filo flans folic footy fritz gaga gammy gator gawp germy ghee girly
giro giros giver glam glom goer goers golem goth goths gran grans grot grump gunge gunky hajj halal
hallo hammy henge herby hider hijab hirer hiya hoar holey hols hosta hots humph hunky hydro indie
infra innit ionic jaggy jammy java jean jiff joey jokey joky joss jowly juju juke kanji kappa kart
karts kendo keno knish kohl kola korma krill kudo kudu laird lardy latke layup lido liger lilo lino
lippy lolly loofa loos lovey luffa luge lulu lunk lurgy luxe macs mafia mage magi mags mako malty
mamba mana maned manky manta matey maxi meany mega meth mezzo micro mics midi minke miso missy
mixup moggy mojo moony mopey morph morse mosh moue moxie muzak naan naans naff nans narky nimby
nitro nitty nosey nowt oiler okapi oohs oomph orca orcas oryx orzo ouzo ouzos pacer pacey pacy
paleo pally panto para parer peaky peaty penne pesto pesty phew pics pinny pinta pitta pleb plebs
plier podgy pogo poly pong pongs popup porky pouf poufs pouty prams prang primo prog prole puce
pukka quant quiff rads ramen rand rani rater raver rebid recce recon recut redux redye rejig relit
remap remix resit retie retro ricer romeo rondo ropey ropy rota roust roux rowan ruck runty saggy
samey sarge sarky scree scrum serif shier shiv sigil silty skink skint skua smarm smogs snog snogs
snood soba souk spitz spiv sprog squib suss swede swot swots synth tabla tach tapas tarn tater
techy teddy telly tesla tetra tiki tiler tilth titch toff toffs tosh trad trey trier tufa turbo
turps tuts tutti twas tween unarm unbox uncap unfed unfix unjam unlit unmet updo updos vampy vino
vocab wahoo webby welly whee whomp wonk wonks wurst xerox yang yappy yetis yikes yobbo yobs yonks
yuan yukky yurt yurts zappy zesty zine zines zingy ziti zloty zonk
""")


def load(name, package):
    path = os.path.join(DICT_DIR, name)
    if not os.path.isfile(path):
        sys.exit("error: %s is missing; install the Debian package '%s' "
                 "(apt-get install %s)" % (path, package, " ".join(PACKAGES)))
    with open(path, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f if line.strip()}


def load_blocklist():
    with open(BLOCKLIST_PATH, encoding="utf-8") as f:
        return {line.split("#", 1)[0].strip() for line in f} - {""}


def spread(word):
    return hashlib.sha256(word.encode("ascii")).hexdigest()


def syllables(word):
    return len(re.findall(r"[aeiouy]+", word.rstrip("e")))


class Source:
    """The SCOWL lists: for each spelling, its level in each variant."""

    def __init__(self):
        self.level = {}  # spelling -> {variant: level}
        for level, name, package in SOURCES:
            variant = name.split("-")[0]
            for w in load(name, package):
                seen = self.level.setdefault(w, {})
                seen[variant] = min(seen.get(variant, 9), level)

    def best(self, w):
        """The smallest level that holds w, and whether both spellings do."""
        levels = self.level.get(w)
        if not levels:
            return None
        return min(levels.values()), len(levels) == 2

    def rank_level(self, w):
        level, shared = self.best(w)
        return 2 * level + (0 if shared else 1)

    def name_level(self, w):
        """Level of the capitalised spelling in both variants (9 if absent)."""
        levels = self.level.get(w[:1].upper() + w[1:], {})
        return max(levels.get("american", 9), levels.get("british", 9))


INFLECTIONS = ("s", "es", "ed", "d", "ing", "ies", "ied")


def base_of(key, known):
    """The word key is a regular inflection of, or None."""
    for suffix in INFLECTIONS:
        if key.endswith(suffix) and len(key) > len(suffix) + 2:
            stem = key[:-len(suffix)]
            options = [stem]
            if suffix in ("ing", "ed"):
                options.append(stem + "e")
                if len(stem) > 2 and stem[-1] == stem[-2]:
                    options.append(stem[:-1])
            if suffix in ("ies", "ied"):
                options = [stem + "y"]
            for s in options:
                if s in known:
                    return s
    return None


def comparative_base(key, known):
    """The adjective of a comparative or superlative form, or None."""
    for suffix, other in (("er", "est"), ("est", "er")):
        if key.endswith(suffix) and key[:-len(suffix)] + other in known:
            stem = key[:-len(suffix)]
            for s in (stem, stem + "e", stem[:-1] + "y" if stem.endswith("i") else None,
                      stem[:-1] if len(stem) > 2 and stem[-1] == stem[-2] else None):
                if s and s in known:
                    return s
            return stem
    return None


def odd_comparative(key, known):
    """A comparative or superlative of an adjective that takes "more"."""
    base = comparative_base(key, known)
    if base is None:
        return False
    return syllables(base) > 1 and not base.endswith(("y", "le", "ow", "er"))


def build(report):
    source = Source()
    blocked = load_blocklist()
    removed = collections.Counter()

    lower = {w for w in source.level
             if w.isascii() and w.isalpha() and w.islower()
             and MIN_LEN <= len(w) <= MAX_LEN and FIRST_ROWS[-1] < w < LAST_ROWS[0]}
    names = {w.lower() for w in source.level
             if w.isascii() and w.isalpha() and not w.islower()
             and MIN_LEN <= len(w) <= MAX_LEN and FIRST_ROWS[-1] < w.lower() < LAST_ROWS[0]}
    removed["names (written with a capital only)"] = len(names - lower - set(FIXED_ROWS))

    # Every ordinary word of the lists, of any length: the relatives that
    # tell an inflected form or a comparative.
    known = {w for w in source.level if w.isalpha() and w.islower()}

    def reason(w):
        if ROMAN.match(w):
            return "roman numerals"
        if not VOWELS & set(w) or w in ABBREVIATIONS or base_of(w, known) in ABBREVIATIONS:
            return "abbreviations"
        if w in blocked or base_of(w, known) in blocked:
            return "blocklist (and its inflections)"
        if w in RARE or base_of(w, known) in RARE or odd_comparative(w, known):
            return "rare (hand-read list and its inflections, odd comparatives)"
        if comparative_base(w, known) and source.best(w)[0] > 1:
            return "rare (comparatives beyond the small lists)"
        if source.best(w)[0] == 3 and w not in FAMILIAR:
            return "rare (large lists only, not hand-picked)"
        return None

    pool = set()
    for w in sorted(lower):
        why = reason(w)
        if why:
            removed[why] += 1
        else:
            pool.add(w)

    # The doubled rows: ordinary level-1 words whose capitalised form is a
    # name the lists know; four-letter words are the scarcest, so they come
    # first.
    pairs = [w for w in pool if source.best(w) == (1, True) and source.name_level(w) <= 3]
    pairs.sort(key=lambda w: (len(w), source.name_level(w), spread(w)))
    doubled = set(pairs[:DUPLICATE_ROWS])
    assert len(doubled) == DUPLICATE_ROWS, "not enough case-folding pairs"

    def rank(w):
        return (source.rank_level(w), base_of(w, pool) is not None, spread(w))

    rows = []
    for length, quota in LENGTH_QUOTA.items():
        fixed = [w for w in FIXED_ROWS if len(w) == length]
        dups = [w for w in doubled if len(w) == length]
        need = quota - len(fixed) - 2 * len(dups)
        candidates = sorted((w for w in pool if len(w) == length and w not in doubled
                             and w not in FIXED_ROWS), key=rank)
        assert need <= len(candidates), "length %d: %d words short" % (length, need - len(candidates))
        chosen = candidates[:need]
        if report:
            levels = collections.Counter(source.best(w)[0] for w in chosen)
            print("length %d: %d fixed, %d doubled, %d chosen (level 1: %d, 2: %d, 3: %d), "
                  "%d left over" % (length, len(fixed), len(dups), len(chosen), levels[1],
                                    levels[2], levels[3], len(candidates) - need))
        rows.extend(fixed + dups + dups + chosen)
    rows.sort()
    if report:
        for why, n in sorted(removed.items()):
            print("removed %6d  %s" % (n, why))
    return rows


def check(rows):
    data = "\r".join(rows).encode("ascii")
    counts = collections.Counter(rows)
    assert len(rows) == TOTAL_ROWS, len(rows)
    assert len(data) == FILE_SIZE, len(data)
    assert rows == sorted(rows)
    assert all(r and r == r.lower() and "\t" not in r and "\n" not in r and "\r" not in r
               for r in rows)
    assert collections.Counter(len(r) for r in rows) == collections.Counter(LENGTH_QUOTA)
    assert sum(1 for c in counts.values() if c == 2) == DUPLICATE_ROWS
    assert max(counts.values()) == 2
    assert sorted(r for r in rows if not r.isalpha()) == sorted(PUNCTUATED_ROWS)
    assert rows[:5] == FIRST_ROWS and rows[-5:] == LAST_ROWS
    assert all(k in counts for k in FIXED_ROWS)
    assert not load_blocklist() & set(rows)
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=OUT_PATH, help="where to write the list")
    parser.add_argument("--quiet", action="store_true", help="print nothing but errors")
    args = parser.parse_args()
    data = check(build(report=not args.quiet))
    with open(args.output, "wb") as f:
        f.write(data)
    if not args.quiet:
        print("wrote %s (%d rows, %d bytes)" % (args.output, data.count(b"\r") + 1, len(data)))


if __name__ == "__main__":
    main()
