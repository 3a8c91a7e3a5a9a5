"""Messages of the Challenge calendar: month names, the month title and the
weekday heads of the grid.

The calendar shows these in the device's language, as a phone's own calendar
would, so each language writes the month as it stands alone (a header or a
label), and the title puts month ({0}) and year ({1}) in its own order.
"""

from messages import M

_MONTHS = {
    "zhs": ["1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"],
    "zht": ["1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"],
    "en": ["January", "February", "March", "April", "May", "June", "July", "August",
           "September", "October", "November", "December"],
    "fr": ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
           "Septembre", "Octobre", "Novembre", "Décembre"],
    "de": ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
           "September", "Oktober", "November", "Dezember"],
    "id": ["Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus",
           "September", "Oktober", "November", "Desember"],
    "ja": ["1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"],
    "ko": ["1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"],
    "pt": ["Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
           "Setembro", "Outubro", "Novembro", "Dezembro"],
    "ru": ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
           "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"],
    "es": ["Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
           "Septiembre", "Octubre", "Noviembre", "Diciembre"],
    "th": ["มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน", "กรกฎาคม",
           "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"],
    "vi": ["Tháng 1", "Tháng 2", "Tháng 3", "Tháng 4", "Tháng 5", "Tháng 6", "Tháng 7",
           "Tháng 8", "Tháng 9", "Tháng 10", "Tháng 11", "Tháng 12"],
    "ar": ["يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر",
           "أكتوبر", "نوفمبر", "ديسمبر"],
    "hu": ["január", "február", "március", "április", "május", "június", "július",
           "augusztus", "szeptember", "október", "november", "december"],
}

for _m in range(12):
    M("calendar_month_%d" % (_m + 1), **{lang: names[_m] for lang, names in _MONTHS.items()})

M("calendar_title",
  zhs="{1}年{0}", zht="{1}年{0}", en="{0} {1}", fr="{0} {1}", de="{0} {1}",
  id="{0} {1}", ja="{1}年{0}", ko="{1}년 {0}", pt="{0} de {1}", ru="{0} {1}",
  es="{0} de {1}", th="{0} {1}", vi="{0} năm {1}", ar="{0} {1}", hu="{1}. {0}")

# Sunday first, as the grid is laid out.
_WEEKDAYS = {
    "zhs": ["日", "一", "二", "三", "四", "五", "六"],
    "zht": ["日", "一", "二", "三", "四", "五", "六"],
    "en": ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"],
    "fr": ["Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"],
    "de": ["So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"],
    "id": ["Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"],
    "ja": ["日", "月", "火", "水", "木", "金", "土"],
    "ko": ["일", "월", "화", "수", "목", "금", "토"],
    "pt": ["Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"],
    "ru": ["Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"],
    "es": ["Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"],
    "th": ["อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."],
    "vi": ["CN", "T2", "T3", "T4", "T5", "T6", "T7"],
    "ar": ["أحد", "اثنين", "ثلاثاء", "أربعاء", "خميس", "جمعة", "سبت"],
    "hu": ["V", "H", "K", "Sze", "Cs", "P", "Szo"],
}

for _d in range(7):
    M("calendar_weekday_%d" % _d, **{lang: names[_d] for lang, names in _WEEKDAYS.items()})
