"""Captions of the album pieces, album_<adventure>_piece_<n>, in the order the
pieces are revealed."""

from messages import M


def _captions(adventure, rows):
    for n, (zhs, zht, en, fr, de, id_, ja, ko, pt, ru, es, th, vi, ar, hu) in enumerate(rows, 1):
        M("album_%d_piece_%d" % (adventure, n), zhs=zhs, zht=zht, en=en, fr=fr, de=de,
          id=id_, ja=ja, ko=ko, pt=pt, ru=ru, es=es, th=th, vi=vi, ar=ar, hu=hu)


# Spring Garden
_captions(1, [
    ("种子", "種子", "Seeds", "Les graines", "Samen", "Benih", "たね", "씨앗",
     "Sementes", "Семена", "Semillas", "เมล็ดพันธุ์", "Hạt giống", "البذور", "Magok"),
    ("新芽", "新芽", "Sprouts", "Les pousses", "Keimlinge", "Tunas", "芽生え", "새싹",
     "Brotos", "Ростки", "Brotes", "ต้นอ่อน", "Mầm non", "البراعم", "Csírák"),
    ("嫩叶", "嫩葉", "First leaves", "Premières feuilles", "Erste Blätter", "Daun pertama",
     "若葉", "첫 잎사귀", "Primeiras folhas", "Первые листья", "Primeras hojas",
     "ใบแรก", "Những chiếc lá đầu", "الأوراق الأولى", "Első levelek"),
    ("花苞", "花苞", "Buds", "Les boutons", "Knospen", "Kuncup", "つぼみ", "꽃봉오리",
     "Botões", "Бутоны", "Capullos", "ดอกตูม", "Nụ hoa", "أكمام الزهر", "Bimbók"),
    ("郁金香", "鬱金香", "Tulips", "Les tulipes", "Tulpen", "Tulip", "チューリップ", "튤립",
     "Tulipas", "Тюльпаны", "Tulipanes", "ทิวลิป", "Hoa tulip", "التوليب", "Tulipánok"),
    ("蝴蝶", "蝴蝶", "Butterflies", "Les papillons", "Schmetterlinge", "Kupu-kupu", "ちょうちょ",
     "나비", "Borboletas", "Бабочки", "Mariposas", "ผีเสื้อ", "Bươm bướm", "الفراشات",
     "Pillangók"),
    ("忙碌的蜜蜂", "忙碌的蜜蜂", "Busy bees", "Les abeilles", "Fleißige Bienen",
     "Lebah sibuk", "はたらきバチ", "부지런한 꿀벌", "Abelhas", "Трудолюбивые пчёлы",
     "Abejas", "ผึ้งขยัน", "Ong chăm chỉ", "النحل النشيط", "Szorgos méhek"),
    ("繁花", "繁花", "Blossoms", "Les fleurs", "Blüten", "Bunga mekar", "花ざかり", "꽃망울",
     "Flores", "Цветы", "Flores", "ดอกไม้บาน", "Hoa nở", "الأزهار", "Virágok"),
    ("百花盛开", "百花盛開", "Full bloom", "Pleine floraison", "Volle Blüte", "Mekar penuh",
     "満開", "만개", "Tudo florido", "Цветущий сад", "Plena floración", "บานสะพรั่ง",
     "Hoa nở rộ", "ازدهار كامل", "Teljes virágzás"),
])

# Seaside
_captions(2, [
    ("金色沙滩", "金色沙灘", "Golden sand", "Sable doré", "Goldener Sand", "Pasir keemasan",
     "金色の砂浜", "황금빛 모래", "Areia dourada", "Золотой песок", "Arena dorada",
     "หาดทรายสีทอง", "Cát vàng", "الرمال الذهبية", "Aranyló homok"),
    ("贝壳", "貝殼", "Seashells", "Les coquillages", "Muscheln", "Kerang", "貝がら", "조개껍데기",
     "Conchas", "Ракушки", "Conchas", "เปลือกหอย", "Vỏ sò", "الأصداف", "Kagylók"),
    ("浪花", "浪花", "Rolling waves", "Les vagues", "Wellen", "Ombak", "寄せる波", "파도",
     "Ondas", "Волны", "Olas", "คลื่นทะเล", "Sóng biển", "الأمواج", "Hullámok"),
    ("灯塔", "燈塔", "Lighthouse", "Le phare", "Leuchtturm", "Mercusuar", "灯台", "등대",
     "Farol", "Маяк", "Faro", "ประภาคาร", "Ngọn hải đăng", "المنارة", "Világítótorony"),
    ("帆船", "帆船", "Sailboat", "Le voilier", "Segelboot", "Perahu layar", "ヨット", "돛단배",
     "Veleiro", "Парусник", "Velero", "เรือใบ", "Thuyền buồm", "المركب الشراعي", "Vitorlás"),
    ("海鸥", "海鷗", "Seagulls", "Les mouettes", "Möwen", "Burung camar", "カモメ", "갈매기",
     "Gaivotas", "Чайки", "Gaviotas", "นกนางนวล", "Hải âu", "النوارس", "Sirályok"),
    ("小螃蟹", "小螃蟹", "Little crab", "Le petit crabe", "Kleine Krabbe", "Kepiting kecil",
     "小さなカニ", "꼬마 게", "Caranguejinho", "Крабик", "Cangrejito", "ปูน้อย", "Chú cua nhỏ",
     "السلطعون الصغير", "Kis rák"),
    ("珊瑚礁", "珊瑚礁", "Coral reef", "Le récif", "Korallenriff", "Terumbu karang",
     "サンゴ礁", "산호초", "Recife de coral", "Коралловый риф", "Arrecife de coral",
     "แนวปะการัง", "Rạn san hô", "الشعاب المرجانية", "Korallzátony"),
    ("海上日落", "海上日落", "Sunset", "Coucher de soleil", "Sonnenuntergang", "Matahari terbenam",
     "夕暮れの海", "바다의 노을", "Pôr do sol", "Закат", "Atardecer", "พระอาทิตย์ตก",
     "Hoàng hôn", "الغروب", "Naplemente"),
])

# Mountain Trail
_captions(3, [
    ("山脚", "山腳", "Foothills", "Les contreforts", "Vorgebirge", "Kaki bukit", "ふもと",
     "산기슭", "Sopé", "Предгорья", "Faldas del monte", "เชิงเขา", "Chân núi", "السفوح",
     "Hegylábak"),
    ("松林", "松林", "Pine forest", "La pinède", "Kiefernwald", "Hutan pinus", "松林",
     "소나무 숲", "Pinheiral", "Сосновый лес", "Pinar", "ป่าสน", "Rừng thông",
     "غابة الصنوبر", "Fenyőerdő"),
    ("瀑布", "瀑布", "Waterfall", "La cascade", "Wasserfall", "Air terjun", "滝", "폭포",
     "Cachoeira", "Водопад", "Cascada", "น้ำตก", "Thác nước", "الشلال", "Vízesés"),
    ("吊桥", "吊橋", "Rope bridge", "Le pont de corde", "Hängebrücke", "Jembatan tali",
     "つり橋", "출렁다리", "Ponte de corda", "Верёвочный мост", "Puente colgante",
     "สะพานเชือก", "Cầu treo", "الجسر المعلّق", "Függőhíd"),
    ("秘密山洞", "秘密山洞", "Hidden cave", "La grotte secrète", "Versteckte Höhle",
     "Gua tersembunyi", "秘密のどうくつ", "숨겨진 동굴", "Caverna secreta", "Тайная пещера",
     "Cueva oculta", "ถ้ำลับ", "Hang động bí mật", "الكهف الخفي", "Rejtett barlang"),
    ("岩羊", "岩羊", "Mountain goat", "La chèvre des montagnes", "Bergziege", "Kambing gunung",
     "山のヤギ", "산양", "Cabra-montês", "Горный козёл", "Cabra montés", "แพะภูเขา",
     "Dê núi", "الماعز الجبلي", "Hegyi kecske"),
    ("冰川", "冰川", "Glacier", "Le glacier", "Gletscher", "Gletser", "氷河", "빙하",
     "Geleira", "Ледник", "Glaciar", "ธารน้ำแข็ง", "Sông băng", "النهر الجليدي", "Gleccser"),
    ("翱翔的雄鹰", "翱翔的雄鷹", "Soaring eagle", "L'aigle royal", "Kreisender Adler",
     "Elang terbang", "空舞うワシ", "하늘을 나는 독수리", "Águia em voo", "Парящий орёл",
     "Águila en vuelo", "อินทรีโผบิน", "Đại bàng tung cánh", "النسر المحلّق", "Szárnyaló sas"),
    ("山顶", "山頂", "Summit", "Le sommet", "Gipfel", "Puncak", "山頂", "정상",
     "Cume", "Вершина", "Cumbre", "ยอดเขา", "Đỉnh núi", "القمة", "Csúcs"),
])

# Night Sky
_captions(4, [
    ("黄昏", "黃昏", "Dusk", "Le crépuscule", "Abenddämmerung", "Senja", "たそがれ", "해질녘",
     "Crepúsculo", "Сумерки", "Anochecer", "ยามพลบค่ำ", "Chạng vạng", "الغسق", "Alkonyat"),
    ("第一颗星", "第一顆星", "First star", "La première étoile", "Der erste Stern",
     "Bintang pertama", "一番星", "첫 번째 별", "Primeira estrela", "Первая звезда",
     "La primera estrella", "ดาวดวงแรก", "Ngôi sao đầu tiên", "النجمة الأولى", "Első csillag"),
    ("弯弯的月亮", "彎彎的月亮", "Crescent moon", "Le croissant de lune", "Mondsichel",
     "Bulan sabit", "三日月", "초승달", "Lua crescente", "Полумесяц", "Luna creciente",
     "พระจันทร์เสี้ยว", "Trăng lưỡi liềm", "الهلال", "Holdsarló"),
    ("彗星", "彗星", "Comet", "La comète", "Komet", "Komet", "すい星", "혜성",
     "Cometa", "Комета", "Cometa", "ดาวหาง", "Sao chổi", "المذنّب", "Üstökös"),
    ("行星", "行星", "Planets", "Les planètes", "Planeten", "Planet", "惑星", "행성들",
     "Planetas", "Планеты", "Planetas", "ดาวเคราะห์", "Các hành tinh", "الكواكب", "Bolygók"),
    ("银河", "銀河", "Milky Way", "La Voie lactée", "Milchstraße", "Bima Sakti", "天の川",
     "은하수", "Via Láctea", "Млечный Путь", "Vía Láctea", "ทางช้างเผือก", "Dải Ngân Hà",
     "درب التبانة", "Tejút"),
    ("极光", "極光", "Northern lights", "Les aurores boréales", "Polarlicht", "Aurora",
     "オーロラ", "오로라", "Aurora boreal", "Северное сияние", "Auroras boreales",
     "แสงเหนือ", "Cực quang", "الشفق القطبي", "Északi fény"),
    ("流星雨", "流星雨", "Shooting stars", "Les étoiles filantes", "Sternschnuppen",
     "Bintang jatuh", "流れ星", "별똥별", "Estrelas cadentes", "Падающие звёзды",
     "Estrellas fugaces", "ดาวตก", "Sao băng", "الشهب", "Hullócsillagok"),
    ("黎明", "黎明", "Dawn", "L'aube", "Morgengrauen", "Fajar", "夜明け", "새벽",
     "Amanhecer", "Рассвет", "Amanecer", "รุ่งอรุณ", "Bình minh", "الفجر", "Hajnal"),
])
