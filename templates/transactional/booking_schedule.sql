-- ============================================================================
-- BOOKING SCHEDULE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Jadwal pemakaian ruang atau fasilitas per slot waktu (ruang
--              meeting, meja co-working, lapangan olahraga, studio, aula):
--              tanggal, jam mulai dan selesai, pemesan, jumlah peserta dan
--              biaya sewa.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel booking_schedule dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke booking_schedule: di katalog ini tidak ada, tetapi
--              tabel Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer harus sudah ada sebelum script ini
-- dijalankan. Urutan insert: customer pemesan didaftarkan lebih dulu;
-- pemakaian internal (rapat karyawan) tidak butuh customer.
--
-- Customer yang punya booking tidak bisa dihapus (RESTRICT). customer_id boleh
-- kosong untuk booking internal; pemesannya tercatat di created_by.
-- resource_code disimpan sebagai kode ruang atau lapangan tanpa foreign key,
-- karena daftar ruang biasanya dikelola di konfigurasi lokasi. Bentrok slot
-- diperiksa aplikasi di bawah kunci, bukan dengan UNIQUE (lihat catatan 1).
--
-- Relasi:
--   customer_id → customer.customer_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS booking_schedule CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: booking_schedule
-- Description: Satu slot pemakaian satu ruang atau fasilitas pada satu tanggal
-- ----------------------------------------------------------------------------
CREATE TABLE booking_schedule (
    booking_schedule_id VARCHAR(36) PRIMARY KEY,
    booking_number      VARCHAR(20) NOT NULL,
    booking_date        DATE NOT NULL,
    start_time          TIME NOT NULL,
    end_time            TIME NOT NULL,
    resource_code       VARCHAR(20) NOT NULL,
    resource_type       VARCHAR(20) NOT NULL,
    customer_id         VARCHAR(36),
    attendee_count      INTEGER NOT NULL DEFAULT 1,
    total_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'tentative',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_booking_schedule_number UNIQUE (booking_number),
    CONSTRAINT chk_booking_schedule_resource_type CHECK (resource_type IN ('meeting_room', 'desk', 'court', 'studio', 'hall')),
    CONSTRAINT chk_booking_schedule_attendee_count CHECK (attendee_count > 0),
    CONSTRAINT chk_booking_schedule_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_booking_schedule_status CHECK (status IN ('tentative', 'confirmed', 'completed', 'cancelled')),

    CONSTRAINT fk_booking_schedule_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT
);

CREATE INDEX idx_booking_schedule_customer ON booking_schedule(customer_id);
CREATE INDEX idx_booking_schedule_resource_date ON booking_schedule(resource_code, booking_date);
CREATE INDEX idx_booking_schedule_date ON booking_schedule(booking_date);
CREATE INDEX idx_booking_schedule_status ON booking_schedule(status);
CREATE INDEX idx_booking_schedule_type_date ON booking_schedule(resource_type, booking_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   booking_number       : nomor booking, format BKG-YYYYMM-NNNN, unik;
--                          dikirim ke pemesan sebagai bukti
--   booking_date         : tanggal pemakaian ruang atau fasilitas (bukan
--                          tanggal pemesanan; tanggal pesan ada di created_at)
--   start_time, end_time : jam mulai dan selesai slot (TIME, jam lokal
--                          lokasi); slot yang melewati tengah malam dipecah
--                          menjadi dua booking
--   resource_code        : kode ruang atau fasilitas (MR-01, DESK-12,
--                          CT-FUTSAL-1, HALL-A)
--   resource_type        : meeting_room, desk (meja co-working), court
--                          (lapangan), studio, hall (aula)
--   customer_id          : pemesan; kosong untuk pemakaian internal perusahaan
--   attendee_count       : jumlah peserta; tidak boleh melebihi kapasitas
--                          ruang (validasi aplikasi)
--   total_amount         : biaya sewa slot = durasi x tarif per jam, atau
--                          tarif paket (day pass) untuk meja co-working
--
-- Status workflow:
--   tentative → slot ditahan sementara menunggu konfirmasi atau uang muka;
--               dilepas otomatis bila lewat batas waktu
--   confirmed → slot pasti dipakai; pemesan mendapat konfirmasi
--   completed → slot sudah dipakai; siap ditagih atau sudah lunas
--   cancelled → dibatalkan sebelum dipakai; slot-nya bebas dipesan lagi,
--               baris tetap disimpan sebagai riwayat
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--
-- Tabel referensi contoh data (keadaan per 2026-05-14):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+------------+----------+---------------+---------------+-----------+----------------+--------------+-----------+
-- | booking_number  | booking_date | start_time | end_time | resource_code | resource_type | customer  | attendee_count | total_amount | status    |
-- +-----------------+--------------+------------+----------+---------------+---------------+-----------+----------------+--------------+-----------+
-- | BKG-202605-0001 | 2026-05-11   | 09:00      | 11:00    | MR-01         | meeting_room  | CUST-0001 |              8 |    500000.00 | completed |
-- | BKG-202605-0002 | 2026-05-11   | 11:00      | 12:00    | MR-01         | meeting_room  | (kosong)  |              6 |         0.00 | completed |
-- | BKG-202605-0003 | 2026-05-15   | 19:00      | 21:00    | CT-FUTSAL-1   | court         | CUST-0003 |             10 |    400000.00 | confirmed |
-- | BKG-202605-0004 | 2026-05-29   | 13:00      | 17:00    | HALL-A        | hall          | CUST-0002 |             40 |   3000000.00 | tentative |
-- | BKG-202605-0005 | 2026-05-20   | 08:00      | 17:00    | DESK-12       | desk          | CUST-0004 |              1 |    150000.00 | confirmed |
-- | BKG-202605-0006 | 2026-05-22   | 10:00      | 12:00    | MR-02         | meeting_room  | CUST-0001 |              5 |    400000.00 | cancelled |
-- | BKG-202605-0007 | 2026-05-22   | 10:00      | 12:00    | MR-02         | meeting_room  | CUST-0002 |              4 |    400000.00 | confirmed |
-- +-----------------+--------------+------------+----------+---------------+---------------+-----------+----------------+--------------+-----------+
--
-- Tarif contoh: MR-01 250000.00 per jam, MR-02 200000.00 per jam, CT-FUTSAL-1
-- 200000.00 per jam, HALL-A 750000.00 per jam, DESK-12 day pass 150000.00.
-- Perhitungan BKG-202605-0004: 4 jam x 750000.00 = 3000000.00. BKG-202605-0002
-- adalah rapat internal tim sales (notes "Rapat mingguan DEPT-SLS"), tanpa
-- customer dan tanpa biaya. BKG-202605-0001 berakhir 11:00 dan BKG-202605-0002
-- mulai 11:00 di ruang yang sama: slot yang bersambung tidak dianggap bentrok.
-- BKG-202605-0007 memakai lagi slot MR-02 yang dibatalkan BKG-202605-0006.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Bentrok slot ditolak aplikasi dalam satu transaksi: kunci dulu
--    resource_code + booking_date (pg_advisory_xact_lock atas keduanya), lalu
--    cari booking lain yang bukan cancelled pada resource dan tanggal itu
--    dengan start_time < end_time baru dan end_time > start_time baru
--    (idx_booking_schedule_resource_date); insert hanya bila tidak ada.
-- 2. Sengaja tidak ada UNIQUE (resource_code, booking_date, start_time): kunci
--    itu tidak mencegah slot beririsan (09:00-11:00 dan 10:00-12:00) dan akan
--    memegang slot booking cancelled selamanya.
-- 3. Aturan end_time > start_time melibatkan dua kolom sehingga tidak ditulis
--    sebagai CHECK; validasi di aplikasi.
-- 4. Job berkala mengubah tentative menjadi cancelled bila uang muka tidak
--    masuk sampai batas waktu (misalnya 24 jam), dan confirmed menjadi
--    completed setelah end_time lewat.
-- 5. Booking berbayar ditagih lewat sales_invoice atau dibayar di kasir
--    (pos_transaction); simpan nomor tagihan di notes bila perlu menelusuri
--    pembayaran.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
